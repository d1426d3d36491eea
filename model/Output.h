// The video outputs of a screen's switchers (main, preview, recording, in TVEKOutput order): format, rate,
// signals, genlock reference, audio, filters, position and size adjustments and background colour.
#pragma once
#include <cstdint>

#include <QString>

#include "model/Geometry.h"
#include "model/List.h"
#include "model/VEKTypes.h"

// The size for a list with one output per TVEKOutput value. Reset uses aoRecording as a list
// index, so a list shorter than this may have no recording output to set.
inline constexpr int VEKOutputCount = 3;
// Just the file's name, without a folder. It is independent of the section name "Outputs" that the
// TobOutputList constructor sets.
inline constexpr char VEKOutputsFile[] = "Outputs.xml";

// Plain storage for one output's settings. The setters only store: they check no range, raise no
// event and write no file, so a change reaches the disk with the next save of the list or of this
// item.
class TobOutput : public TobListItem {
public:
  // The default name equals the one ReadObject falls back to, so a new output and one read from an
  // empty node look the same.
  explicit TobOutput(const QString &Name = QStringLiteral("Output"));

  // The size of the display the output feeds is the pixel size of its format.
  TVEKOutputFormat format() const { return fFormat; }
  void SetFormat(TVEKOutputFormat Value) { fFormat = Value; }
  TVEKOutputRate rate() const { return fRate; }
  void SetRate(TVEKOutputRate Value) { fRate = Value; }
  TVEKOutputSignalTypeAnalog signalTypeAnalog() const { return fSignalTypeAnalog; }
  void SetSignalTypeAnalog(TVEKOutputSignalTypeAnalog Value) { fSignalTypeAnalog = Value; }
  TVEKOutputSignalTypeDigital signalTypeDigital() const { return fSignalTypeDigital; }
  void SetSignalTypeDigital(TVEKOutputSignalTypeDigital Value) { fSignalTypeDigital = Value; }
  TVEKRecordingMode recordingMode() const { return fRecordingMode; }
  void SetRecordingMode(TVEKRecordingMode Value) { fRecordingMode = Value; }
  TVEKOutputReference reference() const { return fReference; }
  void SetReference(TVEKOutputReference Value) { fReference = Value; }
  TVEKOutputReferenceFactor referenceFactor() const { return fReferenceFactor; }
  void SetReferenceFactor(TVEKOutputReferenceFactor Value) { fReferenceFactor = Value; }
  TVEKAudioMode audioMode() const { return fAudioMode; }
  void SetAudioMode(TVEKAudioMode Value) { fAudioMode = Value; }
  TVEKOutputAudioType audioType() const { return fAudioType; }
  void SetAudioType(TVEKOutputAudioType Value) { fAudioType = Value; }
  bool audioMute() const { return fAudioMute; }
  void SetAudioMute(bool Value) { fAudioMute = Value; }
  int32_t audioVolume() const { return fAudioVolume; }
  void SetAudioVolume(int32_t Value) { fAudioVolume = Value; }
  bool audioAutoDelay() const { return fAudioAutoDelay; }
  void SetAudioAutoDelay(bool Value) { fAudioAutoDelay = Value; }
  int32_t audioDelay() const { return fAudioDelay; }
  void SetAudioDelay(int32_t Value) { fAudioDelay = Value; }
  int32_t gamma() const { return fGamma; }
  void SetGamma(int32_t Value) { fGamma = Value; }
  int32_t flickerFilter() const { return fFlickerFilter; }
  void SetFlickerFilter(int32_t Value) { fFlickerFilter = Value; }
  int32_t sharpnessFilter() const { return fSharpnessFilter; }
  void SetSharpnessFilter(int32_t Value) { fSharpnessFilter = Value; }
  bool detectHDCP() const { return fDetectHDCP; }
  void SetDetectHDCP(bool Value) { fDetectHDCP = Value; }
  // Refers to the point inside the output: it shows later changes and is valid only while the
  // output lives. The same holds for adjustSize.
  const TPoint &adjustPosition() const { return fAdjustPosition; }
  void SetAdjustPosition(const TPoint &Value) { fAdjustPosition = Value; }
  bool overScan() const { return fOverScan; }
  void SetOverScan(bool Value) { fOverScan = Value; }
  const TPoint &adjustSize() const { return fAdjustSize; }
  void SetAdjustSize(const TPoint &Value) { fAdjustSize = Value; }
  int32_t backgroundRedLevel() const { return fBackgroundRedLevel; }
  void SetBackgroundRedLevel(int32_t Value) { fBackgroundRedLevel = Value; }
  int32_t backgroundGreenLevel() const { return fBackgroundGreenLevel; }
  void SetBackgroundGreenLevel(int32_t Value) { fBackgroundGreenLevel = Value; }
  int32_t backgroundBlueLevel() const { return fBackgroundBlueLevel; }
  void SetBackgroundBlueLevel(int32_t Value) { fBackgroundBlueLevel = Value; }

  // Covers each of the fields below, one key per value; the two points take two keys each, one per
  // axis.
  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  // Lets TobOutputList::Reset call the private Clear. Other code resets outputs through the list,
  // which also applies the recording format.
  friend class TobOutputList;
  // Every setting back to its default; the name stays.
  void Clear();

  // These initial values are what a missing or unreadable key gives and what Clear restores.
  // Changing one here changes all of that at once, and also the meaning of existing files that
  // lack the key.
  TVEKOutputFormat fFormat = aofComputer_XGA;
  TVEKOutputRate fRate = aor60Hz;
  TVEKOutputSignalTypeAnalog fSignalTypeAnalog = aostaRGB_HV;
  TVEKOutputSignalTypeDigital fSignalTypeDigital = aostdRGB_0_255;
  TVEKRecordingMode fRecordingMode = armCurrentOut1;
  TVEKOutputReference fReference = aorInternal;
  TVEKOutputReferenceFactor fReferenceFactor = aorf1;
  TVEKAudioMode fAudioMode = aamBreakAway;
  TVEKOutputAudioType fAudioType = aoatStereo;
  bool fAudioMute = false;
  int32_t fAudioVolume = 0;
  bool fAudioAutoDelay = true;
  int32_t fAudioDelay = 0;
  int32_t fGamma = 10;
  int32_t fFlickerFilter = 2;
  int32_t fSharpnessFilter = 128;
  bool fDetectHDCP = true;
  TPoint fAdjustPosition{0, 0};
  bool fOverScan = false;
  TPoint fAdjustSize{0, 0};
  int32_t fBackgroundRedLevel = 0;
  int32_t fBackgroundGreenLevel = 0;
  int32_t fBackgroundBlueLevel = 0;
};

// Does not override NewTypedItem, and its section is not one of those rebuilt from file, so
// loading fills the outputs already there and creates none.
class TobOutputList : public TobListOf<TobOutput> {
public:
  // Gives a list without outputs. Loading a file does not add any, so use the constructor with N
  // when outputs are to be read.
  TobOutputList();
  // N outputs "Output 1" .. "Output N".
  explicit TobOutputList(int N);


  // Every output back to its defaults with the family's formats; the names stay. A type outside the
  // families changes nothing.
  void Reset(TVEKScreenType ScreenType);
};
