// Saves of a folder's files made all or nothing (a show, a screen): the new files are written into a
// hidden staging folder, a completion mark is written last, and only then are they moved into place. A
// save cut short (a kill, a full disk) leaves either the old files or, once marked, a staging that the
// next load finishes.
#pragma once
#include <QString>

namespace platform {

// While one lives, every file SaveFileAtomically writes below Folder goes into "<Folder>/.staging"
// instead. Commit marks the staging complete and moves each file into its place; without a Commit the
// staging is removed and the folder stays as it was. Only one is active at a time: one made while
// another lives passes every write through to the active one.
class TStagedSave {
public:
  explicit TStagedSave(const QString &Folder);
  ~TStagedSave();
  TStagedSave(const TStagedSave &) = delete;
  TStagedSave &operator=(const TStagedSave &) = delete;

  // Called once every file was written: false, with the folder as it was, when the staging could not be
  // marked complete.
  bool Commit();

private:
  bool fActive = false;
  bool fMarked = false;
};

// Where SaveFileAtomically writes FileName: its place in the active staging, or FileName itself. Empty
// when a stopped save (see SetStagedSaveStopAfter) must write nothing more.
QString StagedFileName(const QString &FileName);
// A staged write was completed (one step of the save).
void StagedWriteDone();

// Before Folder is loaded or copied: in it and below, a staging with its mark is finished, one without
// is removed, and the temporary files of writes cut short (".<name>.XXXXXX") are removed.
void FinishStagedSaves(const QString &Folder);

// For tests of a save cut short: after Steps more steps (a staged file, the mark, a move) the save
// stops as a killed program would, leaving everything as it is; -1 never stops.
void SetStagedSaveStopAfter(int Steps);
// Whether the last save so set was stopped.
bool StagedSaveStopped();

} // namespace platform
