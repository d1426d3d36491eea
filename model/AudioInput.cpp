/*
 * Stores audio inputs in XML, reads them back and resets them to the defaults of a screen type.
 * Each item writes and reads its own fields under the same key names, while the list creates and
 * names the items.
 */
#include "model/AudioInput.h"

#include <memory>

#include "model/Input.h"
#include "model/VEKTables.h"

using platform::XmlNode;

namespace {

const QString kAudioInputName = QStringLiteral("Input");

// A channel outside the range is replaced, not clamped: -1 becomes 0 on the left but 1 on the
// right, each side's own default.
int32_t BoundChannel(int32_t Value, int32_t Default) {
  return Value >= 0 && Value < VEKSDIAudioChannelCount ? Value : Default;
}

} // namespace

// --- TobAudioInput

TobAudioInput::TobAudioInput(const QString &Name) : TobListItem(Name) {}

void TobAudioInput::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  // The parameter Name hides the method of that name, hence "this->".
  n.SetChildText("Name", this->Name());
  n.SetChildText("Level", IntText(fLevel));
  n.SetChildText("Balance", IntText(fBalance));
  n.SetChildText("ChannelSDILeft", IntText(fChannelSDILeft));
  n.SetChildText("ChannelSDIRight", IntText(fChannelSDIRight));
}

void TobAudioInput::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  // A fresh object supplies the fallbacks, so a missing key gives the class's initial value and
  // not what this item held before.
  const TobAudioInput d; // the defaults
  SetName(ReadString(Node, "Name", kAudioInputName));
  fLevel = ReadInt(Node, "Level", d.fLevel);
  fBalance = ReadInt(Node, "Balance", d.fBalance);
  fChannelSDILeft = BoundChannel(ReadInt(Node, "ChannelSDILeft", d.fChannelSDILeft), d.fChannelSDILeft);
  fChannelSDIRight = BoundChannel(ReadInt(Node, "ChannelSDIRight", d.fChannelSDIRight), d.fChannelSDIRight);
}

// --- TobAudioInputList

TobAudioInputList::TobAudioInputList() { SetSectionName(QStringLiteral("AudioInputs")); }

// The default constructor runs first and sets the section name; an N of 0 or less leaves the list
// empty.
TobAudioInputList::TobAudioInputList(int N) : TobAudioInputList() {
  for (int i = 0; i < N; ++i)
    Add(std::make_unique<TobAudioInput>(QStringLiteral("%1 %2").arg(kAudioInputName).arg(i + 1)));
}

void TobAudioInputList::Reset(TVEKScreenType ScreenType) {
  if (ScreenType < 0 || ScreenType >= VEKCount<TVEKScreenType>())
    return;
  for (int i = 0; i < Count(); ++i) {
    TobAudioInput *input = GetItem(i);
    // Items beyond the switcher's twelve keep their names.
    if (i < VEKInputCount)
      input->SetName(VEKInputResetName(ScreenType, i));
    // These repeat the initial values of the class's fields, so a change to one belongs in both.
    input->SetLevel(0);
    input->SetBalance(50);
    input->SetChannelSDILeft(0);
    input->SetChannelSDIRight(1);
  }
}
