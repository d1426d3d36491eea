/*
 * Moves a video output's settings between memory and its list file, and puts them back to their
 * defaults. WriteObject and ReadObject mirror each other, with the same keys on both sides. The
 * initial values in the class declaration are the one source of defaults: ReadObject and Clear
 * each build a fresh TobOutput and take them from there. The list holds numbered outputs, and its
 * Reset clears each one before it picks the recording format by screen type.
 */
#include "model/Output.h"

#include <memory>

using platform::XmlNode;

namespace {
// Serves both as the name of an output whose file entry has none and as the stem of the numbered
// names.
const QString kOutputName = QStringLiteral("Output");
} // namespace

// --- TobOutput

TobOutput::TobOutput(const QString &Name) : TobListItem(Name) {}

// Enumerations go out by value name, so their numeric order may change without harming existing
// files, but a renamed value no longer reads back and gives the default. A new field needs a line
// here, in ReadObject under the same key, and in Clear.
void TobOutput::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  n.SetChildText("Format", VEKName(fFormat));
  n.SetChildText("Rate", VEKName(fRate));
  n.SetChildText("SigTypeAnalog", VEKName(fSignalTypeAnalog));
  n.SetChildText("SigTypeDigital", VEKName(fSignalTypeDigital));
  n.SetChildText("RecordingMode", VEKName(fRecordingMode));
  n.SetChildText("Reference", VEKName(fReference));
  n.SetChildText("ReferenceFactor", VEKName(fReferenceFactor));
  n.SetChildText("AudioMode", VEKName(fAudioMode));
  n.SetChildText("AudioType", VEKName(fAudioType));
  n.SetChildText("AudioMute", BoolText(fAudioMute));
  n.SetChildText("AudioVolume", IntText(fAudioVolume));
  n.SetChildText("AudioAutoDelay", BoolText(fAudioAutoDelay));
  n.SetChildText("AudioDelay", IntText(fAudioDelay));
  n.SetChildText("Gamma", IntText(fGamma));
  n.SetChildText("FlickerFilter", IntText(fFlickerFilter));
  n.SetChildText("SharpnessFilter", IntText(fSharpnessFilter));
  n.SetChildText("DetectHDCP", BoolText(fDetectHDCP));
  n.SetChildText("AdjustPosH", IntText(fAdjustPosition.x()));
  n.SetChildText("AdjustPosV", IntText(fAdjustPosition.y()));
  n.SetChildText("OverScan", BoolText(fOverScan));
  n.SetChildText("AdjustSizeH", IntText(fAdjustSize.x()));
  n.SetChildText("AdjustSizeV", IntText(fAdjustSize.y()));
  n.SetChildText("BackgroundRedLevel", IntText(fBackgroundRedLevel));
  n.SetChildText("BackgroundGreenLevel", IntText(fBackgroundGreenLevel));
  n.SetChildText("BackgroundBlueLevel", IntText(fBackgroundBlueLevel));
}

// No setting survives from before the read: a node without children leaves the defaults and the
// name "Output".
void TobOutput::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  const TobOutput d; // the defaults
  SetName(ReadString(Node, "Name", kOutputName));
  fFormat = ReadEnum(Node, "Format", d.fFormat);
  fRate = ReadEnum(Node, "Rate", d.fRate);
  fSignalTypeAnalog = ReadEnum(Node, "SigTypeAnalog", d.fSignalTypeAnalog);
  fSignalTypeDigital = ReadEnum(Node, "SigTypeDigital", d.fSignalTypeDigital);
  fRecordingMode = ReadEnum(Node, "RecordingMode", d.fRecordingMode);
  fReference = ReadEnum(Node, "Reference", d.fReference);
  fReferenceFactor = ReadEnum(Node, "ReferenceFactor", d.fReferenceFactor);
  fAudioMode = ReadEnum(Node, "AudioMode", d.fAudioMode);
  fAudioType = ReadEnum(Node, "AudioType", d.fAudioType);
  fAudioMute = ReadBool(Node, "AudioMute", d.fAudioMute);
  fAudioVolume = ReadInt(Node, "AudioVolume", d.fAudioVolume);
  fAudioAutoDelay = ReadBool(Node, "AudioAutoDelay", d.fAudioAutoDelay);
  fAudioDelay = ReadInt(Node, "AudioDelay", d.fAudioDelay);
  fGamma = ReadInt(Node, "Gamma", d.fGamma);
  fFlickerFilter = ReadInt(Node, "FlickerFilter", d.fFlickerFilter);
  fSharpnessFilter = ReadInt(Node, "SharpnessFilter", d.fSharpnessFilter);
  fDetectHDCP = ReadBool(Node, "DetectHDCP", d.fDetectHDCP);
  // rx() and ry() refer to the coordinates themselves, so each axis falls back alone: AdjustPosH 5
  // without AdjustPosV gives the point (5, 0).
  fAdjustPosition.rx() = ReadInt(Node, "AdjustPosH", d.fAdjustPosition.x());
  fAdjustPosition.ry() = ReadInt(Node, "AdjustPosV", d.fAdjustPosition.y());
  fOverScan = ReadBool(Node, "OverScan", d.fOverScan);
  fAdjustSize.rx() = ReadInt(Node, "AdjustSizeH", d.fAdjustSize.x());
  fAdjustSize.ry() = ReadInt(Node, "AdjustSizeV", d.fAdjustSize.y());
  fBackgroundRedLevel = ReadInt(Node, "BackgroundRedLevel", d.fBackgroundRedLevel);
  fBackgroundGreenLevel = ReadInt(Node, "BackgroundGreenLevel", d.fBackgroundGreenLevel);
  fBackgroundBlueLevel = ReadInt(Node, "BackgroundBlueLevel", d.fBackgroundBlueLevel);
}

// Goes field by field because TobListItem deletes copy assignment, so *this = d would not compile.
// A field left out here would keep its old value through Reset.
void TobOutput::Clear() {
  const TobOutput d;
  fFormat = d.fFormat;
  fRate = d.fRate;
  fSignalTypeAnalog = d.fSignalTypeAnalog;
  fSignalTypeDigital = d.fSignalTypeDigital;
  fRecordingMode = d.fRecordingMode;
  fReference = d.fReference;
  fReferenceFactor = d.fReferenceFactor;
  fAudioMode = d.fAudioMode;
  fAudioType = d.fAudioType;
  fAudioMute = d.fAudioMute;
  fAudioVolume = d.fAudioVolume;
  fAudioAutoDelay = d.fAudioAutoDelay;
  fAudioDelay = d.fAudioDelay;
  fGamma = d.fGamma;
  fFlickerFilter = d.fFlickerFilter;
  fSharpnessFilter = d.fSharpnessFilter;
  fDetectHDCP = d.fDetectHDCP;
  fAdjustPosition = d.fAdjustPosition;
  fOverScan = d.fOverScan;
  fAdjustSize = d.fAdjustSize;
  fBackgroundRedLevel = d.fBackgroundRedLevel;
  fBackgroundGreenLevel = d.fBackgroundGreenLevel;
  fBackgroundBlueLevel = d.fBackgroundBlueLevel;
}

// --- TobOutputList

TobOutputList::TobOutputList() { SetSectionName(QStringLiteral("Outputs")); }

// The delegated constructor sets the section name first; an N of zero or less gives an empty list.
TobOutputList::TobOutputList(int N) : TobOutputList() {
  for (int i = 0; i < N; ++i)
    Add(std::make_unique<TobOutput>(QStringLiteral("%1 %2").arg(kOutputName).arg(i + 1)));
}

void TobOutputList::Reset(TVEKScreenType ScreenType) {
  // Tested before the loop, so a refused type leaves the outputs untouched rather than partly
  // reset.
  if (ScreenType < 0 || ScreenType >= VEKCount<TVEKScreenType>())
    return;
  for (int i = 0; i < Count(); ++i) {
    TobOutput *output = GetItem(i);
    output->Clear();
    // The list index is the output's place in TVEKOutput. Clear has just set aofComputer_XGA,
    // which the recording output keeps only on astRyn2. SetFormat must follow Clear, which would
    // otherwise undo it.
    if (i == aoRecording && ScreenType != astRyn2)
      output->SetFormat(aofSDTV_PAL);
  }
}
