/*
 * Checks presets, which hold two background frames, two live backgrounds and growing lists of
 * windows and logos, and the list that stores them. Elements of all four kinds draw their ids from
 * one range of 100, and much of the file follows from that: when adding is refused, how many
 * elements a load may create and what must be removed first. The first tests work in memory on
 * selection, removal, clone links, copying and transition times. The others write presets as XML
 * and read back whole, damaged, truncated and old files, using two comparison helpers and a filler
 * driven by a seed.
 */
#include "model/Preset.h"

#include "tests/support/QtPrinters.h"

#include <climits>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/presets/");

// Ids are not compared, because a load hands out new ones. The ASSERT on the counts leaves just
// this helper, before the loop could ask for an element that one list lacks.
void ExpectSameElements(const TobElementList &actual, const TobElementList &expected) {
  ASSERT_EQ(actual.Count(), expected.Count());
  for (int i = 0; i < actual.Count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(actual.GetItem(i)->Equal(expected.GetItem(i)));
    EXPECT_EQ(actual.GetItem(i)->cloneMode, expected.GetItem(i)->cloneMode);
    EXPECT_EQ(actual.GetItem(i)->cloneLinkId, expected.GetItem(i)->cloneLinkId);
  }
}

// Leaves out the preset's type and its selection, so a test that cares about those has to check
// them itself.
void ExpectSamePreset(const TobPreset &a, const TobPreset &b) {
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.AudioOut1Source(), b.AudioOut1Source());
  EXPECT_EQ(a.AudioOut2Source(), b.AudioOut2Source());
  EXPECT_EQ(a.AudioOut1AuxMute(), b.AudioOut1AuxMute());
  EXPECT_EQ(a.AudioOut2AuxMute(), b.AudioOut2AuxMute());
  EXPECT_EQ(a.Duration(), b.Duration());
  EXPECT_EQ(a.activateMask(), b.activateMask());
  EXPECT_EQ(a.userFilled(), b.userFilled());
  for (TVEKElementType type : {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo}) {
    SCOPED_TRACE(VEKName(type).toStdString());
    ExpectSameElements(*a.GetElementList(type), *b.GetElementList(type));
  }
}

// A preset that uses every field: sources, audio, several windows and logos, a clone pair.
void Fill(TobPreset &p, int seed) {
  // The remainders let neighbouring seeds differ while values stay small. Frame 0 and live
  // background 1 get a source of 0 or more for any seed that is not negative, so a filled preset
  // always has backgrounds that count as used.
  p.SetAudioOut1Source(seed % 5);
  p.SetAudioOut2Source(seed % 3);
  p.SetAudioOut1AuxMute(seed % 2 == 0);
  p.SetAudioOut2AuxMute(seed % 2 == 1);
  p.SetDuration(uint32_t(1000 + seed));
  p.SetActivateMask(seed % 4 == 0);
  p.SetUserFilled(true);
  p.BackgroundFrameList()->GetItem(0)->sourceIndex = seed % 7;
  p.BackgroundLiveList()->GetItem(1)->sourceIndex = seed % 11;
  // The duration grows with the seed: seed 1 gives 41, which the transition test expects as the
  // longest one in.
  p.BackgroundLiveList()->GetItem(1)->transitionIn = {aeteWipe, aetdHIn, 40 + seed};
  for (int k = 0; k < 8; ++k) {
    // AddElement answers null when no id is free. On a new preset the 4 backgrounds, 8 windows and
    // 2 logos take 14 of the 100 ids, so the result can be used unchecked.
    TobElement *pip = p.AddElement(aetPip, k % 2);
    pip->position = {10 * k + seed, 20 * k};
    pip->size = {320 + k, 240 - k};
    pip->sourceIndex = k;
    pip->border = {aebtShadow, {k, k + 1}, 3, 0xFF00 + k, aebpTopRight};
    pip->cropPosition = {100 * k, 65535 - k};
    pip->cropSize = {1000, 2000 + seed};
    // The durations rise in steps of 5 up to 35 for window 7, so each window can be recognised by
    // its time out.
    pip->transitionOut = {aeteSlide, TVEKElementTransitionDirection(k), 5 * k};
    pip->flipType = TVEKElementFlipType(k % 4);
    pip->alpha = -k;
  }
  p.AddCloneLink(p.PIPList()->GetItem(0), p.PIPList()->GetItem(1), aecmMirrorH);
  for (int k = 0; k < 2; ++k)
    p.AddElement(aetLogo, 0)->position = {k, seed};
}

} // namespace

TEST(TobPreset, ANewPresetHasItsFourBackgroundsAndIsEmpty) {
  TobPreset p;
  EXPECT_EQ(p.Name(), "Preset");
  EXPECT_EQ(p.pType(), aptMemory);
  EXPECT_EQ(p.SelectedElementType(), aetBackgroundLive);
  ASSERT_EQ(p.BackgroundFrameList()->Count(), 2);
  ASSERT_EQ(p.BackgroundLiveList()->Count(), 2);
  // The backgrounds take the ids 0 to 3, frames first, so 4 is the first id for a window or logo.
  EXPECT_EQ(p.BackgroundFrameList()->GetItem(0)->Id(), 0);
  EXPECT_EQ(p.BackgroundFrameList()->GetItem(1)->Id(), 1);
  EXPECT_EQ(p.BackgroundLiveList()->GetItem(0)->Id(), 2);
  EXPECT_EQ(p.BackgroundLiveList()->GetItem(1)->Id(), 3);
  EXPECT_EQ(p.BackgroundFrameList()->GetItem(1)->screenDisplayIndex, 1);
  EXPECT_EQ(p.BackgroundLiveList()->GetItem(1)->eType, aetBackgroundLive);
  EXPECT_EQ(p.BackgroundFrameList()->ItemIndex(), 0);
  EXPECT_EQ(p.BackgroundLiveList()->ItemIndex(), 0);
  EXPECT_EQ(p.GetSelectedElement(), p.BackgroundLiveList()->GetItem(0));
  EXPECT_EQ(p.GetFreeElementId(), 4);
  // Four elements exist, but a background without a source does not count as content.
  EXPECT_TRUE(p.CheckEmpty());
  EXPECT_EQ(p.GetElementById(3), p.BackgroundLiveList()->GetItem(1));
  EXPECT_EQ(p.GetElementById(4), nullptr);
  EXPECT_EQ(p.GetFirstElementIndexByDisplay(aetBackgroundFrame, 1), 1);
  EXPECT_EQ(p.GetFirstElementIndexByDisplay(aetPip, 0), -1);
  // Adding a background creates nothing. It returns the one that already belongs to that display,
  // and null for display 2, which has none.
  EXPECT_EQ(p.AddElement(aetBackgroundLive, 1), p.BackgroundLiveList()->GetItem(1));
  EXPECT_EQ(p.AddElement(aetBackgroundLive, 2), nullptr);
}

TEST(TobPreset, SelectionFollowsWhatThePresetHolds) {
  TobPreset p;
  int changes = 0;
  p.OnSelectedElementTypeChange = [&](TobPreset *sender) {
    EXPECT_EQ(sender, &p);
    ++changes;
  };
  TobElement *pip = p.AddElement(aetPip, 1);
  // Windows start at id 4 because the backgrounds hold the ids below it.
  EXPECT_EQ(pip->Id(), 4);
  EXPECT_EQ(pip->screenDisplayIndex, 1);
  EXPECT_FALSE(p.CheckEmpty());
  EXPECT_TRUE(p.CheckElementTypeListEmpty(aetBackgroundLive));
  p.SetSelectedElementValid();
  EXPECT_EQ(p.SelectedElementType(), aetPip);
  EXPECT_EQ(p.GetSelectedElement(), pip); // the list had no current element: its first one
  // The type is already aetPip here, and the handler has still been called twice over the two
  // calls, so a handler must not assume that the type is a new one.
  p.SetSelectedElementType(aetPip);
  EXPECT_EQ(changes, 2);
  // Source 0 is a real source; -1 stands for none. The frame now counts as content and wins over
  // the window that was selected, so the choice is made anew and does not keep a selection that is
  // still usable.
  p.BackgroundFrameList()->GetItem(1)->sourceIndex = 0;
  p.SetSelectedElementValid();
  EXPECT_EQ(p.SelectedElementType(), aetBackgroundFrame);
  p.SetSelectedElementType(aetLogo);
  EXPECT_EQ(p.GetSelectedElement(), nullptr);
  // Just the frame with a source is counted, not both frames. Together with the window that makes
  // 2.
  EXPECT_EQ(p.GetElementCount(aetBackgroundFrame), 1);
  EXPECT_EQ(p.GetElementCount(), 2);
  EXPECT_EQ(p.GetElementIndex(pip), 0);
  EXPECT_EQ(p.GetElementIndex(nullptr), -1);
  // It has the same type and id as the window in the preset and is still not found, so elements
  // are matched by identity and not by id.
  TobElement stranger(aetPip, 4);
  EXPECT_EQ(p.GetElementIndex(&stranger), -1);

  TobPreset empty;
  empty.SetSelectedElementType(aetLogo);
  empty.SetSelectedElementValid(); // nothing to edit: unchanged
  EXPECT_EQ(empty.SelectedElementType(), aetLogo);
}

TEST(TobPreset, RemovingTheSelectedElementMovesTheCurrentOneModuloTheCount) {
  TobPreset p;
  for (int i = 0; i < 3; ++i)
    p.AddElement(aetPip, 0);
  p.SetSelectedElementType(aetPip);
  p.PIPList()->SetItemIndex(2);
  p.ClearSelectedElement();
  EXPECT_EQ(p.PIPList()->Count(), 2);
  EXPECT_EQ(p.PIPList()->ItemIndex(), 0); // 2 modulo 2
  // Two windows are left with index 0. The first call gives 0 modulo 1, which is 0 again. The
  // second empties the list, where a remainder by the count would divide by zero, and the
  // selection returns to the live background.
  p.ClearSelectedElement();
  p.ClearSelectedElement();
  EXPECT_EQ(p.PIPList()->Count(), 0);
  EXPECT_EQ(p.SelectedElementType(), aetBackgroundLive);

  // A logo behaves the same with the logo list's own count, also when there is no PIP.
  TobElement *a = p.AddElement(aetLogo, 0);
  TobElement *b = p.AddElement(aetLogo, 0);
  p.SetSelectedElementType(aetLogo);
  p.LogoList()->SetItemIndex(1);
  // The removed logo is not the current one, but the index is still wrapped by the new count and
  // so ends up on the logo that remains.
  p.ClearElement(a); // index 1 before, 1 modulo 1 after
  EXPECT_EQ(p.LogoList()->ItemIndex(), 0);
  EXPECT_EQ(p.GetSelectedElement(), b);
  // An element the preset does not hold, and null, are ignored even when the type fits.
  TobElement stranger(aetLogo, 9);
  p.ClearElement(&stranger);
  p.ClearElement(nullptr);
  EXPECT_EQ(p.LogoList()->Count(), 1);
  p.ClearElement(b);
  EXPECT_EQ(p.SelectedElementType(), aetBackgroundLive);

  // A background is cleared, never removed; it stays on its display.
  TobElement *bg = p.BackgroundLiveList()->GetItem(1);
  bg->sourceIndex = 4;
  bg->position = {5, 5};
  p.BackgroundLiveList()->SetItemIndex(1);
  // The element object stays, so the pointer bg is still valid afterwards. That would not be so
  // for a window or a logo, which are removed.
  p.ClearSelectedElement();
  EXPECT_EQ(p.BackgroundLiveList()->Count(), 2);
  EXPECT_EQ(bg->sourceIndex, -1);
  EXPECT_EQ(bg->position, (TPoint{0, 0}));
  EXPECT_EQ(bg->screenDisplayIndex, 1);
}

TEST(TobPreset, ClearElementsAndClear) {
  TobPreset p("kept name");
  p.SetPType(aptNext);
  Fill(p, 3);
  p.SetSelectedElementType(aetPip);
  // Emptying the list of the selected type moves the selection away, so it does not point at a
  // type without elements.
  p.ClearElements(aetPip);
  EXPECT_EQ(p.PIPList()->Count(), 0);
  EXPECT_EQ(p.SelectedElementType(), aetBackgroundLive);
  // Clearing a background type keeps both elements, drops their sources and sets the current index
  // back to the first.
  p.BackgroundLiveList()->SetItemIndex(1);
  p.ClearElements(aetBackgroundLive);
  EXPECT_EQ(p.BackgroundLiveList()->ItemIndex(), 0);
  EXPECT_EQ(p.BackgroundLiveList()->GetItem(1)->sourceIndex, -1);
  // Content, duration and the filled mark are reset. The name and the type say which preset this
  // is and stay.
  p.Clear();
  EXPECT_TRUE(p.CheckEmpty());
  EXPECT_EQ(p.LogoList()->Count(), 0);
  EXPECT_EQ(p.Duration(), 0u);
  EXPECT_FALSE(p.userFilled());
  EXPECT_EQ(p.BackgroundFrameList()->GetItem(0)->sourceIndex, -1);
  EXPECT_EQ(p.Name(), "kept name");
  EXPECT_EQ(p.pType(), aptNext);
}

TEST(TobPreset, CloneLinks) {
  TobPreset p;
  TobElement *a = p.AddElement(aetPip, 0);
  TobElement *b = p.AddElement(aetPip, 1);
  TobElement *c = p.AddElement(aetPip, 1);
  TobElement *logo = p.AddElement(aetLogo, 0);
  EXPECT_EQ(p.GetElementClone(a), nullptr);
  p.AddCloneLink(a, logo, aecmCopy); // different types: nothing
  EXPECT_EQ(a->cloneLinkId, -1);
  p.AddCloneLink(a, b, aecmMirrorH);
  // Both partners get the same link id and mode. The id is what GetElementClone searches for, so
  // it works in either direction.
  EXPECT_EQ(a->cloneLinkId, 0);
  EXPECT_EQ(b->cloneMode, aecmMirrorH);
  EXPECT_EQ(p.GetElementClone(a), b);
  EXPECT_EQ(p.GetElementClone(b), a);
  // Link ids are numbered for each type apart: 0 is taken among the windows but still free among
  // the logos.
  EXPECT_EQ(p.GetFreeCloneLinkId(aetPip), 1);
  EXPECT_EQ(p.GetFreeCloneLinkId(aetLogo), 0);
  // An element linked to itself uses up link id 1, but the search leaves out the element it starts
  // from and so finds no partner.
  p.AddCloneLink(c, c, aecmCopy);
  EXPECT_EQ(c->cloneLinkId, 1);
  EXPECT_EQ(p.GetElementClone(c), nullptr); // no other element carries its id
  // Clearing from one side releases both partners, so none is left with an id that leads nowhere.
  // The other link, with id 1, is untouched.
  p.ClearCloneLink(b);
  EXPECT_EQ(a->cloneLinkId, -1);
  EXPECT_EQ(a->cloneMode, aecmNone);
  EXPECT_EQ(b->cloneLinkId, -1);
  EXPECT_EQ(c->cloneLinkId, 1);
  p.ClearCloneLink(nullptr);

}

TEST(TobPreset, AddingAnElementIsRefusedOnceEveryIdIsTaken) {
  TobPreset p;
  for (int i = 0; i < 90; ++i)
    ASSERT_NE(p.AddElement(aetPip, 0), nullptr);
  for (int i = 0; i < 6; ++i)
    ASSERT_NE(p.AddElement(aetLogo, 0), nullptr);
  // 4 backgrounds, 90 windows and 6 logos use ids 0 to 99. The answer 100 therefore means that
  // none is free, and AddElement must turn it into null.
  EXPECT_EQ(p.GetFreeElementId(), 100);
  EXPECT_EQ(p.AddElement(aetPip, 0), nullptr);
  EXPECT_EQ(p.AddElement(aetLogo, 1), nullptr);
  EXPECT_EQ(p.PIPList()->Count() + p.LogoList()->Count(), 96);
  // Every id is carried once.
  for (int32_t id = 0; id < 100; ++id)
    EXPECT_NE(p.GetElementById(id), nullptr) << id;
  // The window at index 10 has id 4 + 10 = 14. The lowest free id is used again, and here by a
  // logo, as both types share the range.
  p.ClearElement(p.PIPList()->GetItem(10)); // frees id 14
  EXPECT_EQ(p.GetFreeElementId(), 14);
  EXPECT_EQ(p.AddElement(aetLogo, 0)->Id(), 14);
}

TEST(TobPreset, CopyFromAndSourceUse) {
  TobPreset source("source");
  Fill(source, 5);
  TobPreset copy("copy");
  copy.SetPType(aptNext);
  // The first flag limits the copy to presets marked as filled, the second says whether sources
  // come along. Name, type and the filled mark stay those of the target.
  copy.CopyFrom(&source, true, false);
  EXPECT_EQ(copy.Name(), "copy");
  EXPECT_EQ(copy.pType(), aptNext);
  EXPECT_FALSE(copy.userFilled());
  EXPECT_EQ(copy.Duration(), source.Duration());
  ASSERT_EQ(copy.PIPList()->Count(), 8);
  // Ids are copied and not handed out anew, unlike in a load.
  EXPECT_EQ(copy.PIPList()->GetItem(3)->Id(), source.PIPList()->GetItem(3)->Id());
  for (TVEKElementType type : {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo}) {
    const TobElementList *mine = copy.GetElementList(type);
    for (int i = 0; i < mine->Count(); ++i) {
      EXPECT_EQ(mine->GetItem(i)->sourceIndex, -1);
      EXPECT_TRUE(mine->GetItem(i)->EqualWindow(source.GetElementList(type)->GetItem(i)));
      EXPECT_TRUE(mine->GetItem(i)->EqualBorder(source.GetElementList(type)->GetItem(i)));
    }
  }
  EXPECT_EQ(copy.SelectedElementType(), aetPip); // no background with a source is left
  // The clone link survives the copy because mode and link id belong to the elements, and no
  // pointer to the partner is needed.
  EXPECT_EQ(copy.GetElementClone(copy.PIPList()->GetItem(0)), copy.PIPList()->GetItem(1));

  TobPreset withSources("source");
  withSources.CopyFrom(&source, false, true);
  EXPECT_FALSE(withSources.userFilled());
  // The mark is not copied, so it is set by hand before a comparison that includes it.
  withSources.SetUserFilled(true);
  ExpectSamePreset(withSources, source);
  EXPECT_EQ(withSources.PIPList()->GetItem(7)->sourceIndex, 7);
  EXPECT_EQ(withSources.SelectedElementType(), aetBackgroundFrame);

  TobPreset untouched;
  source.SetUserFilled(false);
  untouched.CopyFrom(&source, true, true); // only filled presets: nothing
  untouched.CopyFrom(nullptr, false, true);
  EXPECT_TRUE(untouched.CheckEmpty());
  withSources.CopyFrom(&withSources, false, true); // onto itself: nothing lost
  EXPECT_EQ(withSources.PIPList()->Count(), 8);

  // Live sources are counted in live backgrounds and windows together, while frames and logos are
  // counted in their own lists. The same index 5 therefore gives 2 as a live source and 1 as a
  // frame.
  EXPECT_EQ(withSources.CheckSourceUsed(astLive, 1), 1);             // one PIP (the live background uses 5)
  EXPECT_EQ(withSources.CheckSourceUsed(astLive, 5), 2);             // the live background and PIP 5
  EXPECT_EQ(withSources.CheckSourceUsed(astFrame, 5), 1);            // background frame 0
  EXPECT_EQ(withSources.CheckSourceUsed(astLogo, -1), 2);            // both logos have none
  EXPECT_EQ(withSources.CheckSourceUsed(astBlack, -1), 0);
}

TEST(TobPreset, LongestTransitions) {
  TobPreset current, next;
  EXPECT_EQ(current.GetTransitionInMaxDuration(&next), 0);
  Fill(current, 1);
  next.CopyFrom(&current, false, true);
  // Both presets hold the same elements, so nothing has to leave or enter and the time is 0 in
  // both directions, whatever durations are stored.
  EXPECT_EQ(current.GetTransitionOutMaxDuration(&next), 0);
  EXPECT_EQ(next.GetTransitionInMaxDuration(&current), 0);

  // This window exists in next alone, so its way in has to be waited for. With a clean cut the
  // stored 25 no longer counts, because the effect takes no time.
  TobElement *only = next.AddElement(aetPip, 0);
  only->transitionIn = {aeteFade, aetdNone, 25};
  EXPECT_GE(next.GetTransitionInMaxDuration(&current), 25);
  only->transitionIn.effect = aeteCleanCut;
  EXPECT_EQ(next.GetTransitionInMaxDuration(&current), 0);

  // Without another preset every element counts, backgrounds only with a source.
  EXPECT_EQ(current.GetTransitionInMaxDuration(nullptr), 41); // the live background's wipe
  EXPECT_EQ(current.GetTransitionOutMaxDuration(nullptr), 35); // PIP 7's slide
  current.BackgroundLiveList()->GetItem(1)->sourceIndex = -1;
  // With its source gone the live background drops out and 41 with it. The 10 left comes from the
  // transitions that Fill does not set.
  EXPECT_EQ(current.GetTransitionInMaxDuration(nullptr), 10);
  // Window 7 no longer counts, so the next longest is window 6 with 5 * 6 = 30.
  current.PIPList()->GetItem(7)->transitionOut.effect = aeteCut;
  EXPECT_EQ(current.GetTransitionOutMaxDuration(nullptr), 30);
}

TEST(TobPresetList, NamesItsPresetsAndTellsWhenAllAreEmpty) {
  TobPresetList list(aptMemory, 3);
  EXPECT_EQ(list.SectionName(), "Presets");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetItem(0)->Name(), "Preset 1");
  EXPECT_EQ(list.GetItem(2)->Name(), "Preset 3");
  EXPECT_EQ(list.GetItem(2)->pType(), aptMemory);
  // The number in the name comes from the position in the list, and the type is that of the added
  // preset, so one list can hold presets of different types.
  EXPECT_EQ(list.Add(aptCurrent)->Name(), "Preset 4");
  EXPECT_EQ(list.GetItem(3)->pType(), aptCurrent);
  EXPECT_EQ(list.GetItem(4), nullptr);
  EXPECT_EQ(list.GetCurrent(), nullptr);
  EXPECT_TRUE(list.CheckAllEmpty());
  EXPECT_TRUE(TobPresetList().CheckAllEmpty());
  // The mask flag alone, without any element, is enough for a preset to count as not empty.
  list.GetItem(1)->SetActivateMask(true);
  EXPECT_FALSE(list.CheckAllEmpty());
  list.GetItem(2)->AddElement(aetLogo, 0);
  list.Reset(astKaleon);
  EXPECT_TRUE(list.CheckAllEmpty());
}

TEST(TobPresetList, SixtyFourFullPresetsRoundTrip) {
  TobPresetList list(aptMemory, 64);
  // The seeds 0 to 63 run through every remainder used in Fill, so sources, flags and masks occur
  // in all their variants.
  for (int i = 0; i < 64; ++i)
    Fill(*list.GetItem(i), i);
  list.GetItem(7)->SetName(QString::fromUtf8("Sc\u00e8ne <7> & \u20ac"));
  QTemporaryDir dir;
  const QString path = dir.filePath("Presets.xml");
  ASSERT_TRUE(list.SaveToFile(path));

  TobPresetList back(aptMemory, 64);
  ASSERT_TRUE(back.LoadFromFile(path));
  for (int i = 0; i < 64; ++i) {
    SCOPED_TRACE(i);
    ExpectSamePreset(*back.GetItem(i), *list.GetItem(i));
    // Picture-in-picture windows and logos get fresh ids from 4 upwards, in list order.
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(back.GetItem(i)->PIPList()->GetItem(k)->Id(), 4 + k);
    // Eight windows take the ids 4 to 11, so the second logo is 13.
    EXPECT_EQ(back.GetItem(i)->LogoList()->GetItem(1)->Id(), 13);
  }

  // The item keys in the order they are written.
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  // The root's first child is the section. The keys are then walked in document order, because
  // their sequence is part of the stored format and a lookup by name would not show it.
  const XmlNode item = doc.DocumentElement().FirstChild().Child("Item0");
  QStringList keys;
  for (XmlNode k = item.FirstChild(); k; k = k.NextSibling())
    keys << k.Name();
  EXPECT_EQ(keys.mid(0, 16), (QStringList{"Name", "AudioOut1Source", "AudioOut2Source", "AudioOut1AuxMute",
                                          "AudioOut2AuxMute", "Duration", "ActivateMask", "UserFilled",
                                          "BGFrameCount", "BGLiveCount", "PIPCount", "LOGOCount",
                                          "aetBackgroundFrame0", "aetBackgroundFrame1", "aetBackgroundLive0",
                                          "aetBackgroundLive1"}));
  // Element keys are the type's name and the position in its list, not the id.
  EXPECT_EQ(keys.mid(16), (QStringList{"aetPip0", "aetPip1", "aetPip2", "aetPip3", "aetPip4", "aetPip5", "aetPip6",
                                       "aetPip7", "aetLogo0", "aetLogo1"}));
  EXPECT_EQ(item.Child("PIPCount").Text(), "8");
  EXPECT_EQ(item.Child("UserFilled").Text(), "True");
}

TEST(TobPresetList, IsWrittenByteForByteInTheStoredFormat) {
  // Names with characters to escape, beyond ASCII and of blanks; numbers negative, large and at their bounds.
  TobPresetList list(aptMemory, 3);
  TobPreset &p = *list.GetItem(0);
  Fill(p, 5);
  // Holds all five characters that XML can escape, and one beyond the 16-bit range, which a
  // QString keeps as two units and the file must hold as one character.
  p.SetName(QString::fromUtf8("Sc\u00e8ne <1> & \"deux\" 'trois' \u20ac \U0001F600"));
  p.SetAudioOut1Source(-1);
  p.SetAudioOut2Source(INT_MAX);
  // The largest unsigned value would be written as -1 if it passed through a signed number.
  p.SetDuration(UINT32_MAX);
  TobElement *w = p.PIPList()->GetItem(2);
  w->position = {INT_MIN, -1000000};
  w->size = {999999, 1000000};
  w->border.color = 0xFFFFFF;
  w->transitionIn.duration = -99999;
  // A name made of blanks has to reach the file unchanged and not be trimmed or dropped.
  list.GetItem(1)->SetName("   ");
  XmlDocument doc;
  list.WriteDocument(doc);
  QFile stored(kFixtures + "Written.xml");
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  // The document is compared in memory, byte by byte, so layout, key order and escaping are all
  // fixed by the stored file.
  EXPECT_EQ(doc.SaveToData(), stored.readAll());
}

TEST(TobPresetList, DamagedPresetFilesLoadWithTheDefaults) {
  TobPresetList list(aptMemory, 3);
  // Background elements are not cleared by a load; PIP lists are rebuilt.
  list.GetItem(0)->BackgroundFrameList()->GetItem(0)->sourceIndex = 4;
  list.GetItem(0)->AddElement(aetPip, 0);
  list.GetItem(2)->BackgroundFrameList()->GetItem(1)->sourceIndex = 6;
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "damaged.xml"));

  const TobPreset *p0 = list.GetItem(0);
  EXPECT_EQ(p0->Name(), "only a name");
  // Without a key the frame keeps the 4 from before the load, so this preset is not empty although
  // the file gives it just a name. The window added above is gone, because a missing count is
  // taken as none.
  EXPECT_EQ(p0->BackgroundFrameList()->GetItem(0)->sourceIndex, 4);
  EXPECT_EQ(p0->PIPList()->Count(), 0);
  EXPECT_FALSE(p0->CheckEmpty());

  const TobPreset *p1 = list.GetItem(1);
  // The reader's fallback is the bare "Preset", not the numbered name the list gave it.
  EXPECT_EQ(p1->Name(), "Preset");
  EXPECT_EQ(p1->AudioOut1Source(), 0);
  EXPECT_EQ(p1->AudioOut2Source(), 3);
  EXPECT_TRUE(p1->AudioOut1AuxMute());
  EXPECT_FALSE(p1->AudioOut2AuxMute());
  EXPECT_EQ(p1->Duration(), 0u);
  EXPECT_TRUE(p1->activateMask());
  EXPECT_FALSE(p1->userFilled());
  // BGFrameCount 3: two strings read, the third ignored; the first keeps its own display.
  const TobElement *frame0 = p1->BackgroundFrameList()->GetItem(0);
  EXPECT_EQ(frame0->sourceIndex, 2);
  EXPECT_EQ(frame0->screenDisplayIndex, 0);
  EXPECT_EQ(p1->BackgroundFrameList()->GetItem(1)->sourceIndex, 5);
  EXPECT_EQ(p1->BackgroundFrameList()->Count(), 2);
  // The ignored third string must leave no trace; source 7 appearing anywhere among the frames
  // would mean that it had been read.
  EXPECT_EQ(p1->CheckSourceUsed(astFrame, 7), 0);
  // BGLiveCount "abc" is 2; ordinals outside their types and a clone id beyond the range are skipped.
  const TobElement *live0 = p1->BackgroundLiveList()->GetItem(0);
  // A bad number costs its own field alone. The source in the same string is still read, while
  // effect, flip and clone settings stay at their defaults.
  EXPECT_EQ(live0->sourceIndex, 1);
  EXPECT_EQ(live0->transitionIn.effect, aeteFade);
  EXPECT_EQ(live0->flipType, aeftNone);
  EXPECT_EQ(live0->cloneMode, aecmNone);
  EXPECT_EQ(live0->cloneLinkId, -1);
  // PIPCount -3: no PIP.
  EXPECT_EQ(p1->PIPList()->Count(), 0);
  ASSERT_EQ(p1->LogoList()->Count(), 2);
  const TobElement *logo0 = p1->LogoList()->GetItem(0);
  // No window was loaded, so the first logo gets the first id after the backgrounds.
  EXPECT_EQ(logo0->Id(), 4);
  EXPECT_EQ(logo0->transitionIn, (TElementTransition{aeteSlide, aetdRight, 20}));
  EXPECT_EQ(logo0->position, (TPoint{40, 30}));
  EXPECT_EQ(logo0->screenDisplayIndex, 0); // 3 is no display
  TobElement defaults(aetLogo, 5);
  EXPECT_TRUE(p1->LogoList()->GetItem(1)->Equal(&defaults)); // no key: a default logo

  const TobPreset *p2 = list.GetItem(2);
  EXPECT_EQ(p2->Name(), "foreign pieces");
  EXPECT_EQ(p2->BackgroundFrameList()->GetItem(1)->sourceIndex, 6); // BGFrameCount -5: none read
  ASSERT_EQ(p2->PIPList()->Count(), 2);
  TobElement pip(aetPip, 0);
  EXPECT_TRUE(p2->PIPList()->GetItem(0)->Equal(&pip)); // "hello" holds no number
  // The second window differs from a default one in this flag alone, so the rest of its string has
  // to end up at the defaults.
  pip.smooth = false;
  EXPECT_TRUE(p2->PIPList()->GetItem(1)->Equal(&pip));
  EXPECT_EQ(p2->LogoList()->Count(), 0);
}

TEST(TobPresetList, ElementCountsAreBoundedByTheFreeIds) {
  // Builds a preset that has counts but no element strings. Each element created is thus a default
  // one, and the sizes of the lists show how the ids were shared out.
  auto load = [](int pips, int logos) {
    XmlDocument doc;
    XmlNode item = doc.CreateDocumentElement("VEK36").AppendChild("Presets").AppendChild("Item0");
    item.SetChildText("PIPCount", QString::number(pips));
    item.SetChildText("LOGOCount", QString::number(logos));
    auto list = std::make_unique<TobPresetList>(aptMemory, 1);
    EXPECT_TRUE(list->LoadFromDocument(doc));
    return list;
  };
  // 96 windows and 4 backgrounds use the whole range, so this is the largest count that loads in
  // full.
  auto full = load(96, 0);
  EXPECT_EQ(full->GetItem(0)->PIPList()->Count(), 96);
  EXPECT_EQ(full->GetItem(0)->PIPList()->Last()->Id(), 99);
  auto both = load(90, 6);
  EXPECT_EQ(both->GetItem(0)->LogoList()->Count(), 6);
  // Of a count above the free ids, those that get one load, in order.
  auto tooMany = load(97, 0);
  EXPECT_EQ(tooMany->GetItem(0)->PIPList()->Count(), 96);
  auto noRoom = load(96, 1);
  EXPECT_EQ(noRoom->GetItem(0)->PIPList()->Count(), 96);
  EXPECT_EQ(noRoom->GetItem(0)->LogoList()->Count(), 0);
  // 94 windows leave 100 - 4 - 94 = 2 ids, so two of the five logos load. Windows are served
  // first.
  auto logosLast = load(94, 5);
  EXPECT_EQ(logosLast->GetItem(0)->PIPList()->Count(), 94);
  EXPECT_EQ(logosLast->GetItem(0)->LogoList()->Count(), 2);
  // The count from the file must not drive the work unchecked. The largest int ends at 96 windows,
  // and the smallest, written as a difference because its digits alone do not fit an int, gives no
  // logos.
  auto huge = load(2147483647, -2147483647 - 1);
  EXPECT_EQ(huge->GetItem(0)->PIPList()->Count(), 96);
  EXPECT_EQ(huge->GetItem(0)->LogoList()->Count(), 0);
}

TEST(TobPresetList, LogosAboutToBeReplacedDoNotBoundTheWindowsOfALoad) {
  // A full preset this console wrote (90 windows, 6 logos) read over one that holds 10 logos.
  TobPresetList written(aptMemory, 1);
  for (int i = 0; i < 90; ++i)
    written.GetItem(0)->AddElement(aetPip, 0)->position = {i, 0};
  for (int i = 0; i < 6; ++i)
    written.GetItem(0)->AddElement(aetLogo, 0);
  XmlDocument doc;
  written.WriteDocument(doc);
  TobPresetList list(aptMemory, 1);
  // If these ten logos still held their ids while the windows load, just 100 - 4 - 10 = 86 of the
  // 90 windows would fit. The old logos therefore have to go before the first window is created.
  for (int i = 0; i < 10; ++i)
    list.GetItem(0)->AddElement(aetLogo, 0);
  ASSERT_TRUE(list.LoadFromDocument(doc));
  const TobPreset *p = list.GetItem(0);
  ASSERT_EQ(p->PIPList()->Count(), 90);
  EXPECT_EQ(p->LogoList()->Count(), 6);
  EXPECT_EQ(p->PIPList()->GetItem(89)->position, (TPoint{89, 0}));
  EXPECT_EQ(p->PIPList()->First()->Id(), 4);
  // 100 means full: the 90 windows and 6 logos have taken every id after the backgrounds.
  EXPECT_EQ(p->GetFreeElementId(), 100);
}

TEST(TobPresetList, ALoadOverFilledPresetsLeavesNothingOfTheElementsBefore) {
  // The file: 3 windows, the second without its key; the list held 5 edited windows, one current.
  XmlDocument doc;
  XmlNode item = doc.CreateDocumentElement("VEK36").AppendChild("Presets").AppendChild("Item0");
  item.SetChildText("PIPCount", "3");
  item.SetChildText("aetPip0", "/2/1/3/2/25/2/0/10/0/0/0/320/180/32768/32768/0/0/1/4/4/10/65280/2/0/0/0/0/0/-1/");
  item.SetChildText("aetPip2", "/2/0/0/0/0/0/0/0/0/7/8/9/9/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/-1/");
  TobPresetList list(aptMemory, 1);
  TobPreset *p = list.GetItem(0);
  for (int i = 0; i < 5; ++i) {
    TobElement *e = p->AddElement(aetPip, 0);
    // Values that differ from the file and from the defaults. A load that reused the old windows
    // would show 501, 500 and alpha 3 in the second one, which has no key.
    e->position = {500 + i, 500};
    e->alpha = 3;
  }
  // Index 4 would lie beyond the three loaded windows, so the load has to reset it to -1.
  p->PIPList()->SetItemIndex(4);
  ASSERT_TRUE(list.LoadFromDocument(doc));
  const TobElementList *pips = p->PIPList();
  ASSERT_EQ(pips->Count(), 3);
  EXPECT_EQ(pips->ItemIndex(), -1);
  const TobElement fresh(aetPip, 0);
  EXPECT_EQ(pips->GetItem(0)->size, (TPoint{320, 180}));
  EXPECT_EQ(pips->GetItem(0)->alpha, 0);
  EXPECT_EQ(pips->GetItem(1)->position, fresh.position);
  EXPECT_EQ(pips->GetItem(1)->alpha, fresh.alpha);
  EXPECT_EQ(pips->GetItem(2)->position, (TPoint{7, 8}));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(pips->GetItem(i)->Id(), i + 4);
}

TEST(TobPresetList, ATruncatedFileAnswersFalseAndChangesNoPresetTheDamageCut) {
  TobPresetList list(aptMemory, 2);
  Fill(*list.GetItem(1), 2);
  TobPreset before;
  // The copy brings neither the name nor the filled mark, so both are set afterwards;
  // ExpectSamePreset compares them.
  before.CopyFrom(list.GetItem(1), false, true);
  before.SetName(list.GetItem(1)->Name());
  before.SetUserFilled(true);
  QTemporaryDir dir;
  const QString file = dir.filePath("Presets.xml");
  // A failed load can move the file away, so it works on a copy.
  QFile::copy(kFixtures + "truncated.xml", file);
  EXPECT_FALSE(list.LoadFromFile(file));
  // The first preset was read as far as the file goes. The second comes after the damage and must
  // not even lose its windows, so a preset is not emptied before its element is found.
  EXPECT_EQ(list.GetItem(0)->Name(), "cut short");
  EXPECT_EQ(list.GetItem(0)->PIPList()->Count(), 1);
  ExpectSamePreset(*list.GetItem(1), before);
}

TEST(TobPreset, AWindowWithARejectedCloneLinkIsNoCloneOfAPlainWindow) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData("<VEK36><Presets><Item0><PIPCount>2</PIPCount>"
                               "<aetPip0>/2/1/2/0/10/2/0/10/0/0/0/640/480/32768/32768/0/0/0/10/10/0/60/2/0/3/0/0/1/100/</aetPip0>"
                               "<aetPip1>/2/1/2/0/10/2/0/10/0/0/0/640/480/32768/32768/0/0/0/10/10/0/60/2/0/4/0/0/0/-1/</aetPip1>"
                               "</Item0></Presets></VEK36>"));
  TobPresetList list(aptMemory, 1);
  ASSERT_TRUE(list.LoadFromDocument(doc));
  TobPreset *p = list.GetItem(0);
  ASSERT_EQ(p->PIPList()->Count(), 2);
  TobElement *linked = p->PIPList()->GetItem(0);
  // Link id 100 is out of range and is dropped, and the clone mode has to go with it. A mode kept
  // beside link id -1 could match the plain window, whose link id is also -1.
  EXPECT_EQ(linked->cloneMode, aecmNone);
  EXPECT_EQ(p->GetElementClone(linked), nullptr);
  EXPECT_EQ(p->GetElementClone(p->PIPList()->GetItem(1)), nullptr);

  // A clone mode without a link pairs with nothing either.
  linked->cloneMode = aecmCopy;
  linked->cloneLinkId = -1;
  EXPECT_EQ(p->GetElementClone(linked), nullptr);
}

TEST(TobPreset, ABackgroundWithASourceIndexBelowMinusOneHasNoSource) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData("<VEK36><Presets><Item0>"
                               "<aetBackgroundLive0>/1/1/2/0/10/2/0/10/0/0/0/640/480/32768/32768/0/0/0/10/10/0/60/2/0/-7/0/0/0/-1/</aetBackgroundLive0>"
                               "</Item0></Presets></VEK36>"));
  TobPresetList list(aptMemory, 1);
  ASSERT_TRUE(list.LoadFromDocument(doc));
  // The string holds -7. Brought to -1 on reading, it meets the same test for "no source" as a
  // background that was not set, so the preset still counts as empty.
  EXPECT_EQ(list.GetItem(0)->BackgroundLiveList()->GetItem(0)->sourceIndex, -1);
  EXPECT_TRUE(list.GetItem(0)->CheckEmpty());
  EXPECT_TRUE(list.CheckAllEmpty());
}

TEST(TobPresetList, AFileOfAnOlderConsoleLoadsAndSavesBackEqual) {
  // Windows-1252, CR LF, no indentation, lower-case Booleans, missing and unknown keys, items and keys
  // out of order, a name of blanks.
  const QString old = QStringLiteral(VEK36_FIXTURES "/oldconsole/Presets.xml");
  TobPresetList list(aptMemory, 4);
  ASSERT_TRUE(list.LoadFromFile(old));

  EXPECT_EQ(list.GetItem(0)->Name(), QString::fromUtf8("Caf\u00e9"));
  EXPECT_TRUE(list.GetItem(0)->CheckEmpty());
  const TobPreset *p1 = list.GetItem(1);
  EXPECT_EQ(p1->Name(), QString::fromUtf8("Sc\u00e8ne \u20ac \u201cdeux\u201d"));
  EXPECT_EQ(p1->AudioOut1Source(), 2);
  EXPECT_EQ(p1->AudioOut2Source(), 0);
  EXPECT_TRUE(p1->AudioOut1AuxMute());
  EXPECT_EQ(p1->Duration(), 1500u);
  EXPECT_TRUE(p1->activateMask());
  EXPECT_TRUE(p1->userFilled());
  EXPECT_EQ(p1->BackgroundFrameList()->GetItem(0)->sourceIndex, 4);
  EXPECT_EQ(p1->BackgroundLiveList()->GetItem(0)->sourceIndex, -1);
  EXPECT_EQ(p1->BackgroundLiveList()->GetItem(1)->sourceIndex, 7);
  EXPECT_FALSE(p1->BackgroundLiveList()->GetItem(1)->smooth);
  ASSERT_EQ(p1->PIPList()->Count(), 2);
  EXPECT_EQ(p1->PIPList()->GetItem(0)->position, (TPoint{10, 20}));
  EXPECT_EQ(p1->PIPList()->GetItem(1)->screenDisplayIndex, 1);
  EXPECT_EQ(p1->GetElementClone(p1->PIPList()->GetItem(0)), p1->PIPList()->GetItem(1));
  EXPECT_EQ(p1->LogoList()->Count(), 0); // no LOGOCount: the logo key is not read
  // The file has no such item, so the preset keeps the name it got from the list.
  EXPECT_EQ(list.GetItem(2)->Name(), "Preset 3");
  const TobPreset *p3 = list.GetItem(3);
  // Blanks are a name of their own and must not be taken for a missing one.
  EXPECT_EQ(p3->Name(), "   ");
  EXPECT_EQ(p3->AudioOut2Source(), 1);
  EXPECT_TRUE(p3->AudioOut2AuxMute());
  ASSERT_EQ(p3->LogoList()->Count(), 1);
  EXPECT_EQ(p3->LogoList()->GetItem(0)->position, (TPoint{60, 40}));

  // Saved whole, the file holds what the writers write: the values read back, the unknown key is gone.
  QTemporaryDir dir;
  const QString saved = dir.filePath("Presets.xml");
  ASSERT_TRUE(list.SaveToFile(saved));
  // Loading into a new list makes sure that the values come from the saved file and not from what
  // the first load left in memory.
  TobPresetList back(aptMemory, 4);
  ASSERT_TRUE(back.LoadFromFile(saved));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectSamePreset(*back.GetItem(i), *list.GetItem(i));
  }
  QFile savedFile(saved);
  ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
  const QByteArray bytes = savedFile.readAll();
  // A full save builds the document from the presets alone, so a key that no reader knows cannot
  // survive it.
  EXPECT_FALSE(bytes.contains("Remark"));
  EXPECT_TRUE(bytes.contains("Sc\xC3\xA8ne \xE2\x82\xAC")); // now UTF-8

  // Saved one item at a time, the keys no writer writes stay.
  const QString edited = dir.filePath("Edited.xml");
  ASSERT_TRUE(QFile::copy(old, edited));
  // The copy takes over the fixture's permissions and must be made writable for SaveItemToFile.
  QFile(edited).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  TobPresetList one(aptMemory, 4);
  ASSERT_TRUE(one.LoadFromFile(edited));
  // One field of one preset changes. The comparison below then shows that the new duration arrived
  // and that the other three presets read as before.
  one.GetItem(1)->SetDuration(2000);
  ASSERT_TRUE(one.SaveItemToFile(1));
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(edited));
  // The typographic quotes must survive as well, so text that is merely carried along is converted
  // from the old encoding like any other.
  EXPECT_EQ(doc.DocumentElement().FirstChild().Child("Item1").Child("Remark").Text(),
            QString::fromUtf8("\u201ckept by hand\u201d"));
  TobPresetList again(aptMemory, 4);
  ASSERT_TRUE(again.LoadFromFile(edited));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ExpectSamePreset(*again.GetItem(i), *one.GetItem(i));
  }
}
