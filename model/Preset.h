// A preset: one complete picture of a screen (its elements in four lists, the sources of its two audio
// outputs, a duration and two flags), and the preset lists of the stages and memories (Presets.xml).
#pragma once
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include <QString>

#include "model/Element.h"
#include "model/List.h"
#include "model/VEKTypes.h"

class TobPreset : public TobListItem {
public:
  using TNotifyEvent = std::function<void(TobPreset *Sender)>;

  // Element ids run from 0 to this bound minus 1.
  static constexpr int32_t kElementIdCount = 100;

  // With one background frame and one background live element per display (ids 0 to 3).
  explicit TobPreset(const QString &Name = QStringLiteral("Preset"));
  ~TobPreset() override;

  TVEKPresetType pType() const { return fPType; }
  void SetPType(TVEKPresetType Value) { fPType = Value; }
  TVEKElementType SelectedElementType() const { return fSelectedElementType; }
  TobElementList *BackgroundFrameList() { return fBackgroundFrameList.get(); }
  TobElementList *BackgroundLiveList() { return fBackgroundLiveList.get(); }
  TobElementList *PIPList() { return fPIPList.get(); }
  TobElementList *LogoList() { return fLogoList.get(); }
  const TobElementList *BackgroundFrameList() const { return fBackgroundFrameList.get(); }
  const TobElementList *BackgroundLiveList() const { return fBackgroundLiveList.get(); }
  const TobElementList *PIPList() const { return fPIPList.get(); }
  const TobElementList *LogoList() const { return fLogoList.get(); }
  // The list of an element type; null for a value outside the enumeration.
  TobElementList *GetElementList(TVEKElementType Type);
  const TobElementList *GetElementList(TVEKElementType Type) const;

  int32_t AudioOut1Source() const { return fAudioOut1Source; }
  void SetAudioOut1Source(int32_t Value) { fAudioOut1Source = Value; }
  int32_t AudioOut2Source() const { return fAudioOut2Source; }
  void SetAudioOut2Source(int32_t Value) { fAudioOut2Source = Value; }
  bool AudioOut1AuxMute() const { return fAudioOut1AuxMute; }
  void SetAudioOut1AuxMute(bool Value) { fAudioOut1AuxMute = Value; }
  bool AudioOut2AuxMute() const { return fAudioOut2AuxMute; }
  void SetAudioOut2AuxMute(bool Value) { fAudioOut2AuxMute = Value; }
  uint32_t Duration() const { return fDuration; }
  void SetDuration(uint32_t Value) { fDuration = Value; }
  bool activateMask() const { return fActivateMask; }
  void SetActivateMask(bool Value) { fActivateMask = Value; }
  bool userFilled() const { return fUserFilled; }
  void SetUserFilled(bool Value) { fUserFilled = Value; }

  TNotifyEvent OnSelectedElementTypeChange;

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

  // The smallest id no element carries; kElementIdCount when all are taken.
  int32_t GetFreeElementId() const;
  // The smallest clone link id no element of the type's list carries; kCloneLinkIdCount when all are taken.
  int32_t GetFreeCloneLinkId(TVEKElementType Type) const;

  TobElement *GetSelectedElement() const;
  // Raises OnSelectedElementTypeChange, also for the same type, then makes the first element of the
  // type's list current when it has none.
  void SetSelectedElementType(TVEKElementType Type);
  // Selects the first type with something to edit: a background with a source, a non-empty PIP or logo list.
  void SetSelectedElementValid();

  // Backgrounds count their elements with a source, PIPs and logos all of theirs.
  int GetElementCount(TVEKElementType Type) const;
  int GetElementCount() const;
  int GetElementIndex(const TobElement *Element) const;
  TobElement *GetElementById(int32_t Id) const;
  // The other element of the same list with the same clone link id; null without clone mode or link.
  TobElement *GetElementClone(const TobElement *Element) const;
  int GetFirstElementIndexByDisplay(TVEKElementType Type, int32_t Display) const;
  bool CheckEmpty() const;
  bool CheckElementTypeListEmpty(TVEKElementType Type) const;

  // A background type answers its element on Display. A PIP or logo is appended with a free id on
  // Display; null when every element id is taken.
  TobElement *AddElement(TVEKElementType Type, int32_t Display);
  void ClearSelectedElement();
  void ClearElement(TobElement *Element);
  void ClearElements(TVEKElementType Type);
  // Empties the preset; the name and the stage stay.
  void Clear();
  // Links two elements of one type under a free clone link id; nothing when no id is free.
  void AddCloneLink(TobElement *A, TobElement *B, TVEKElementCloneMode Mode);
  void ClearCloneLink(TobElement *Element);
  void CopyFrom(const TobPreset *Other, bool OnlyUserFilled, bool WithSources);
  int CheckSourceUsed(TVEKSourceType SourceType, int32_t SourceIndex) const;
  // The longest transition the elements run when the screen changes between this preset and Other
  // (null for none); elements equal to one of Other's do not count.
  int32_t GetTransitionInMaxDuration(const TobPreset *Other) const;
  int32_t GetTransitionOutMaxDuration(const TobPreset *Other) const;

private:
  std::bitset<kElementIdCount> UsedElementIds() const;
  std::bitset<kElementIdCount> UsedElementIdsOf(std::span<const TVEKElementType> Types) const;
  int32_t MaxDuration(const TobPreset *Other, bool In) const;
  // Removes an element at Index of a PIP or logo list and moves its current item as the preset expects.
  void RemoveElement(TobElementList *List, int Index, int OldItemIndex);
  static bool IsBackground(TVEKElementType Type) { return Type == aetBackgroundFrame || Type == aetBackgroundLive; }

  TVEKPresetType fPType = aptMemory;
  TVEKElementType fSelectedElementType = aetBackgroundLive;
  std::unique_ptr<TobElementList> fBackgroundFrameList;
  std::unique_ptr<TobElementList> fBackgroundLiveList;
  std::unique_ptr<TobElementList> fPIPList;
  std::unique_ptr<TobElementList> fLogoList;
  int32_t fAudioOut1Source = 0;
  int32_t fAudioOut2Source = 0;
  bool fAudioOut1AuxMute = false;
  bool fAudioOut2AuxMute = false;
  uint32_t fDuration = 0;
  bool fActivateMask = false;
  bool fUserFilled = false;
};

class TobPresetList : public TobListOf<TobPreset> {
public:
  TobPresetList();
  // N presets "Preset 1" .. "Preset N" of the stage or memory Type.
  TobPresetList(TVEKPresetType Type, int N);

  // Appends "Preset <Count + 1>" of Type.
  TobPreset *Add(TVEKPresetType Type);
  using TobListOf<TobPreset>::Add;
  // True when every preset is empty, and for an empty list.
  bool CheckAllEmpty() const;
  // Clears every preset; the family does not change the result.
  void Reset(TVEKScreenType ScreenType);
};
