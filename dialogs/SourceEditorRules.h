// What the source editor offers for one source of the current screen: the rows, captions and states of
// its eight choices, by the screen's inputs, the show's routers and the switchers' capabilities. Four of
// the choices bring the source into line with what they settle on (router, signal type, value and
// dual-head value).
#pragma once
#include <vector>

#include <QString>
#include <QStringList>

#include "dialogs/OfferedRows.h"
#include "model/VEKTypes.h"

class IMultiDriver;
class TMatrixMultiDriver;
class TobScreen;
class TobSource;

// What one list of the editor shows.
struct TSourceChoice {
  bool Visible = true;
  bool Enabled = true;
  // Empty: the list keeps its caption.
  QString Caption;
  // Offered rows; rows past the end are not offered. A hidden list offers none.
  std::vector<bool> Offered;
  // New row texts by row; empty: the texts stay.
  QStringList Texts;
  int Row = -1;
};

// What one check box of the editor shows.
struct TSourceCheck {
  bool Visible = true;
  bool Enabled = true;
};

class TSourceEditorRules {
public:
  // The router model table's largest input count, and the rows of the two value lists.
  static int ValueRowCount();

  // Any of the three may be null: no screen offers nothing, no routers is a show without any.
  TSourceEditorRules(TobScreen *Screen, IMultiDriver *Driver, const TMatrixMultiDriver *Routers);

  // Row is what the list shows before the update; the lists that settle write into Source.
  TSourceChoice SourceType(const TobSource &Source) const;
  TSourceCheck DualHead(const TobSource &Source) const;
  TSourceChoice MatrixSelect(TobSource &Source, int Row) const;
  TSourceChoice SignalType(TobSource &Source, int Row) const;
  TSourceChoice Value(TobSource &Source, int Row) const;
  TSourceChoice DualHeadValue(TobSource &Source, int Row) const;
  TSourceCheck Enabled(const TobSource &Source) const;
  TSourceCheck Extended(const TobSource &Source) const;

  // The router row of a source: its router's position + 1, 0 for none or a router gone.
  int MatrixRow(const TobSource &Source) const;
  // The router id of a row of the router list; -1 for "None" or a row out of range.
  int32_t MatrixIdOfRow(int Row) const;

private:
  bool Routed(const TobSource &Source) const;
  // How many values the source's kind offers: router inputs, switcher inputs, frames or logos.
  int ValueCount(const TobSource &Source) const;
  int LiveInputCount() const;
  QString KindCaption(const TobSource &Source, bool Second) const;

  TobScreen *fScreen;
  IMultiDriver *fDriver;
  const TMatrixMultiDriver *fRouters;
};
