// The video inputs of a screen's switchers (connector, signal, EDID, the router output cabled to each, its
// audio input) and, in memory only, which live source each input carries in each stage: the
// source-to-input assignment that the take engine works with.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <QString>

#include "links/IntegerList.h"
#include "model/List.h"
#include "model/VEKTypes.h"

inline constexpr int VEKInputCount = 12;
inline constexpr char VEKInputsFile[] = "Inputs.xml";

// The name and connector a family's Reset gives input Index (from 0, below VEKInputCount): "Input 1" on
// astRyn2, "Analog 1", "DVI 1" or "SDI 1" elsewhere. Empty name and aipAnalog outside the families.
QString VEKInputResetName(TVEKScreenType ScreenType, int Index);
TVEKInputPlug VEKInputResetPlug(TVEKScreenType ScreenType, int Index);

class TobInput : public TobListItem {
public:
  explicit TobInput(const QString &Name = QStringLiteral("Input"));

  TVEKInputPlug plug() const { return fPlug; }
  void SetPlug(TVEKInputPlug Value) { fPlug = Value; }
  TVEKInputSignalType signalType() const { return fSignalType; }
  void SetSignalType(TVEKInputSignalType Value) { fSignalType = Value; }
  TVEKInputSignalStandard signalStandard() const { return fSignalStandard; }
  void SetSignalStandard(TVEKInputSignalStandard Value) { fSignalStandard = Value; }
  TVEKInputSyncGroup syncGroup() const { return fSyncGroup; }
  void SetSyncGroup(TVEKInputSyncGroup Value) { fSyncGroup = Value; }
  TVEKEDIDFormat EDIDFormat() const { return fEDIDFormat; }
  void SetEDIDFormat(TVEKEDIDFormat Value) { fEDIDFormat = Value; }
  TVEKEDIDRate EDIDRate() const { return fEDIDRate; }
  void SetEDIDRate(TVEKEDIDRate Value) { fEDIDRate = Value; }
  bool VCRMode() const { return fVCRMode; }
  void SetVCRMode(bool Value) { fVCRMode = Value; }
  bool LoadHSync() const { return fLoadHSync; }
  void SetLoadHSync(bool Value) { fLoadHSync = Value; }
  // The router of the show that feeds the input, -1 for none, and the router output cabled to it.
  int32_t MatrixId() const { return fMatrixId; }
  void SetMatrixId(int32_t Value) { fMatrixId = Value; }
  int32_t MatrixOutput() const { return fMatrixOuput; }
  void SetMatrixOutput(int32_t Value) { fMatrixOuput = Value; }
  // The audio input that goes with this video input, 1-based; 0 for none.
  int32_t AudioValue() const { return fAudioValue; }
  void SetAudioValue(int32_t Value) { fAudioValue = Value; }
  bool detectHDCP() const { return fDetectHDCP; }
  void SetDetectHDCP(bool Value) { fDetectHDCP = Value; }

  // True while a show is open and the input names a router.
  bool UseMatrix() const;
  // The signal type a source arriving on this input has.
  TVEKSourceSignalType ConvertToSourceSignalType() const;
  // The input carries a source in the stage.
  bool CheckUsed(TVEKPresetType Stage) const;
  // Fed by that router with a signal of that type.
  bool CheckMatrixCompatibility(int32_t MatrixId, TVEKSourceSignalType SourceSignalType) const;

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  // The assignment is not part of the item and stays as it is.
  void ReadObject(const platform::XmlNode &Node) override;

  // The live source (index in the screen's live source list) carried in each stage, -1 for none;
  // indexed by TVEKPresetType. Not stored.
  std::array<int32_t, 4> sourceIndex{-1, -1, -1, -1};

private:
  TVEKInputPlug fPlug = aipAnalog;
  TVEKInputSignalType fSignalType = aistComputer_HV;
  TVEKInputSignalStandard fSignalStandard = aissAuto;
  TVEKInputSyncGroup fSyncGroup = aisgNone;
  TVEKEDIDFormat fEDIDFormat = aefCustom;
  TVEKEDIDRate fEDIDRate = aer60Hz;
  bool fVCRMode = false;
  bool fLoadHSync = false;
  int32_t fMatrixId = -1;
  int32_t fMatrixOuput = -1;
  int32_t fAudioValue = 0;
  bool fDetectHDCP = true;
};

// The inputs of a screen with their source-to-input assignment. Stages are TVEKPresetType values, sources
// indexes in the live source list, input indexes count from 0 and input numbers from 1. A stage outside
// the type assigns nothing and answers false or an empty list.
class TobInputList : public TobListOf<TobInput> {
public:
  TobInputList();
  // N inputs "Input 1" .. "Input N"; inputs 1 to 4 on DVI, each with the audio input of its number.
  explicit TobInputList(int N);


  // Names, connectors and settings of the family's inputs; the assignment stays. A type outside the
  // families changes nothing.
  void Reset(TVEKScreenType ScreenType);

  // The indexes of the inputs holding Source in Stage, ascending; empty for Source -1.
  std::unique_ptr<TIntegerList> GetSourceInputs(TVEKPresetType Stage, int32_t Source) const;
  // Exactly two inputs hold a dual-head source in Stage, exactly one any other.
  bool CheckSourceAssigned(TVEKPresetType Stage, int32_t Source, bool DualHead) const;
  // Only for aptNext: no input of Source in the next stage carries another source on the main stage.
  bool CheckSourceInputsChangeEnabled(TVEKPresetType Stage, int32_t Source) const;
  // Some input holding Source in Stage holds another source in OtherStage.
  bool CheckSourceInputsSequenced(TVEKPresetType Stage, int32_t Source, TVEKPresetType OtherStage) const;
  void ResetSourcesAssignment(TVEKPresetType Stage);
  // The inputs holding Source in FromStage hold it in ToStage too; the others do not change.
  void CopySourceAssignment(TVEKPresetType FromStage, int32_t Source, TVEKPresetType ToStage);
  void CopySourcesAssignment(TVEKPresetType FromStage, TVEKPresetType ToStage);
  // Only for aptNext: the first compatible input free in both the current and the next stage, else the
  // first compatible input free in the next stage, gets Source. True when an input got it.
  bool AssignMatrixSource(TVEKPresetType Stage, int32_t Source, TVEKSourceSignalType SourceSignalType,
                          int32_t MatrixId);
  // Only for aptNext: both inputs (numbers) get Source when both exist and are free in the next stage.
  void AssignDualHeadSource(TVEKPresetType Stage, int32_t Source, int32_t SecondInput, int32_t FirstInput);
  // Only for aptNext: the input (number) gets Source when it exists and is free in the next stage.
  void AssignSource(TVEKPresetType Stage, int32_t Source, int32_t Input);

private:
  bool Holds(int Index, TVEKPresetType Stage, int32_t Source) const;
  // The input of a 1-based number that is free in the next stage, or null.
  TobInput *FreeNextInput(int32_t Input) const;
};
