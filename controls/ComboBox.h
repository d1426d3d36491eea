// The touch combo box: a caption, the selected row's text (or icon and text) and a drop button; a
// touch drops its list box over the other controls of its container, and a touch on a row chooses it.
#pragma once
#include <QPointer>

#include "controls/CustomControl.h"
#include "controls/ListBox.h"

// Where the dropped list of height ListHeight goes, in a container of height ParentHeight holding the
// combo at Combo: below it when it fits, else flush with the container's bottom, else at its top.
QRect ComboDropRect(const QRect &Combo, int ParentHeight, int ListHeight);

class TobComboBox2 : public TobCustomControl, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobComboBox2(QWidget *Parent = nullptr);
  // Dropped, the list lives in the container; it goes with the combo.
  ~TobComboBox2() override;

  QString GetLabelCaption() const;
  void SetLabelCaption(const QString &Value);
  void Add(const QString &Text);
  void Add(const QString &Text, int ImageIndex);
  void Clear();
  // The list's rows; out of range the list's error.
  QString GetItem(int Index) const;
  void SetItem(int Index, const QString &Text);
  int GetCount() const;
  int GetItemIndex() const;
  // The list's selection, shown; no event.
  void SetItemIndex(int Value);
  bool Dropped() const { return fDropped; }
  void SetDropped(bool Value);
  int IconListIndex() const { return fIconListIndex; }
  void SetIconListIndex(int Value);
  int ScrollBarListIndex() const { return fScrollBarListIndex; }
  void SetScrollBarListIndex(int Value);
  void SetEnabled(bool Value) override;

  // After Dropped changed.
  TNotifyEvent OnDropDownChange;
  // After the operator chose another row.
  TNotifyEvent OnItemIndexChange;

  TSimpleLabel *CaptionLabel() const { return fCaption; }
  TGlyphLabel *ValueLabel() const { return fValue; }
  TGlyphLabel *GlyphLabel() const { return fGlyph; }
  TImage *DropButton() const { return fDropButton; }
  TobListBox *List() const { return fList.data(); }

protected:
  void Resize() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void RefreshShown();
  void ListItemIndexChanged();

  TSimpleLabel *fCaption;
  TGlyphLabel *fValue;
  TGlyphLabel *fGlyph;
  TImage *fDropButton;
  // Dropped, a child of the container, which may free it first.
  QPointer<TobListBox> fList;
  bool fDropped = false;
  int fIconListIndex = 3;
  int fScrollBarListIndex = 4;
};
