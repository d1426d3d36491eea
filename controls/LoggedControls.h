// The thin controls that log the operator's actions: button, check box, radio group and page control.
// Each record is a tag and "<class prefix><container path> -> <value>", made only once the control has
// been bound to a log at start-up.
#pragma once
#include <QString>

#include "controls/widgets/Buttons.h"
#include "controls/widgets/PageControlBase.h"
#include "links/UiServices.h"

// The log hook every logged control shares: its path, its sink and whether its values are masked.
class TLoggedControl : public ILoggedControl {
public:
  void SetContainersHierarchy(const QString &Path) override { containersHierarchy = Path; }
  void SetOnAddToLog(TAddToLogEvent Event) override { OnAddToLog = std::move(Event); }
  void SetLogMasked(bool Masked) override { fLogMasked = Masked; }
  bool LogMasked() const override { return fLogMasked; }

  QString containersHierarchy;
  TAddToLogEvent OnAddToLog;

protected:
  // Nothing while unbound; the value becomes "*" while masked.
  void AddToLog(const QString &Tag, const QString &Prefix, const QString &Value) const;

private:
  bool fLogMasked = false;
};

// Forms and frames: the containers whose names make up a logged control's path.
class ILogPathContainer {
public:
  virtual ~ILogPathContainer() = default;
};

// Gives every logged control that Form owns, at any depth, its path and Sink. The path is each
// enclosing container (outermost first) and the control's own name, each after a backslash; panels,
// pages and group boxes between them are left out.
void BindLoggedControls(QObject *Form, const ILoggedControl::TAddToLogEvent &Sink);
// The path BindLoggedControls gives Control.
QString LogPathOf(const QObject *Control);

class TobButton : public TShapeButton, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobButton(QWidget *Parent = nullptr);

  // Shows a glyph instead of a caption.
  bool useGlyph = false;
  // The enabled state the button takes after each click.
  bool forceEnabled = true;
  TNotifyEvent OnClickAddon;

  // Disabled during the click: log, handler, then Enabled := forceEnabled, also when the handler throws.
  void ClickWrapper(QObject *Sender);

protected:
  QString ShownText() const override { return useGlyph && !Glyph().isNull() ? QString() : text(); }
};

class TobCheckBox : public TPlatformCheckBox, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobCheckBox(QWidget *Parent = nullptr);

  TNotifyEvent OnClickAddon;

  void ClickWrapper(QObject *Sender);
};

class TobRadioGroup : public TPlatformRadioGroup, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobRadioGroup(QWidget *Parent = nullptr);

  std::function<void(QObject *Sender, int ButtonIndex)> OnChangeAddon;

  void ChangeWrapper(QObject *Sender, int ButtonIndex);
};

class TobPageControl : public TPageControlBase, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobPageControl(QWidget *Parent = nullptr);

  TNotifyEvent OnTabChange;

  // Pressed and raised edges, a centred caption in the highlight colour for the active tab.
  void DrawTab(TPageControlBase *Sender, TCanvas &Canvas, int TabIndex, TTabDrawStep Step, const TRect &Rect,
               bool &DefaultDraw);

private:
  void ChangeWrapper(int Index);
};
