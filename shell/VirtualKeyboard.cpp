#include "shell/VirtualKeyboard.h"

#include "controls/widgets/Graphics.h"

namespace {
constexpr int kCodeSpace = 32;
constexpr int kCodeBackspace = 8;
constexpr int kCodeDelete = 46;
constexpr int kPanelWidth = 776;
constexpr int kPanelHeight = 298;
const QString kNumSpecial = QStringLiteral("1234567890-_;()#%@'`,![]{}+=");
} // namespace

TVirtualKeyboardPanel::TVirtualKeyboardPanel(const QString &Name, QWidget *Parent) : TobFrame(Name, Parent) {
  setGeometry(0, 0, kPanelWidth, kPanelHeight);
}

void TVirtualKeyboardPanel::Build() {
  CreateButtons();
  SetButtonsCaptions();
  SetLayoutCoordinates();
  fBuilt = true;
  AlignButtons();
}

QList<TVirtualKey *> TVirtualKeyboardPanel::AllKeys() const {
  QList<TVirtualKey *> keys = fButtonList;
  keys << btnShift << btnSpace << btnBackspace << btnDelete;
  return keys;
}

TVirtualKey *TVirtualKeyboardPanel::CreateButton() {
  auto *key = new TVirtualKey(Background());
  key->SetAllowAllUp(true);
  key->OnClickAddon = [this, key](QObject *) { OnKeyClick(key); };
  return key;
}

void TVirtualKeyboardPanel::OnKeyClick(TVirtualKey *Key) {
  if (fOnKeyPress)
    fOnKeyPress(Key->Tag);
}

void TVirtualKeyboardPanel::CreateButtons() {
  btnShift = CreateButton();
  btnShift->setObjectName(QStringLiteral("btnShift"));
  // Its own group keeps it down once pressed, until pressed again.
  btnShift->SetGroupIndex(1);
  btnShift->OnClickAddon = nullptr;
  btnSpace = CreateButton();
  btnSpace->setObjectName(QStringLiteral("btnSpace"));
  btnBackspace = CreateButton();
  btnBackspace->setObjectName(QStringLiteral("btnBackspace"));
  btnDelete = CreateButton();
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
}

void TVirtualKeyboardPanel::SetButtonsCaptions() {
  btnShift->SetCaption(QStringLiteral("Shift"));
  btnSpace->SetCaption(QStringLiteral("space"));
  btnSpace->Tag = kCodeSpace;
  btnBackspace->SetCaption(QStringLiteral("Backspace"));
  btnBackspace->Tag = kCodeBackspace;
  btnDelete->SetCaption(QStringLiteral("Delete"));
  btnDelete->Tag = kCodeDelete;
}

void TVirtualKeyboardPanel::AddCharacterKeys(int Count) {
  for (int i = 0; i < Count; ++i) {
    TVirtualKey *key = CreateButton();
    key->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    fButtonList << key;
  }
}

void TVirtualKeyboardPanel::CaptionCharacterKeys(const QString &Lower, const QString &Upper) {
  const QString &row = btnShift->Pressed() && !Upper.isEmpty() ? Upper : Lower;
  for (int i = 0; i < fButtonList.size() && i < row.size(); ++i) {
    fButtonList[i]->SetCaption(row.at(i));
    fButtonList[i]->Tag = row.at(i).unicode();
  }
}

void TVirtualKeyboardPanel::SetConsoleGrid() {
  fGridSize = QSize(10, 3);
  fButtonSize = QSize(70, 60);
  fbtnShiftGridSize = QSize(2, 1);
  fbtnSpaceGridSize = QSize(6, 1);
  fbtnBackSpaceGridSize = QSize(1, 1);
  fbtnDeleteGridSize = QSize(1, 1);
}

void TVirtualKeyboardPanel::OnBtnShiftClick() { SetButtonsCaptions(); }

void TVirtualKeyboardPanel::AlignButtons() {
  if (!fBuilt || fGridSize.isEmpty())
    return;
  const int c = fGridSize.width(), r = fGridSize.height();
  const int w = fButtonSize.width(), h = fButtonSize.height();
  const int gx = (width() - c * w) / (c + 1);
  const int gy = (height() - (r + 1) * h) / (r + 2);
  int top = gy;
  for (int first = 0; first < fButtonList.size(); first += c) {
    const int inRow = std::min<int>(c, int(fButtonList.size()) - first);
    int left = gx + (w + gx) * ((c - inRow) / 2);
    for (int i = first; i < first + inRow; ++i) {
      fButtonList[i]->setGeometry(left, top, w, h);
      left += w + gx;
    }
    top += gy + h;
  }
  top = gy + r * (gy + h);
  int left = gx;
  for (auto [key, size] : {std::pair{btnShift, fbtnShiftGridSize}, std::pair{btnSpace, fbtnSpaceGridSize},
                           std::pair{btnBackspace, fbtnBackSpaceGridSize}, std::pair{btnDelete, fbtnDeleteGridSize}}) {
    const int kw = size.width() * w + (size.width() - 1) * gx;
    const int kh = size.height() * h + (size.height() - 1) * gy;
    key->setGeometry(left, top, kw, kh);
    left += kw + gx;
  }
}

void TVirtualKeyboardPanel::resizeEvent(QResizeEvent *Event) {
  TobFrame::resizeEvent(Event);
  AlignButtons();
}

void TVirtualKeyboardPanel::SetImageList(TImageList *List) {
  TobFrame::SetImageList(List);
  if (!List)
    return;
  for (auto [key, picture] : {std::pair{btnShift, kShiftPicture}, std::pair{btnBackspace, kBackspacePicture},
                              std::pair{btnDelete, kDeletePicture}})
    if (key && List->Exists(kShiftPictureSet, picture)) {
      key->SetGlyph(List->Image(kShiftPictureSet, picture));
      key->useGlyph = true;
    }
}

TVirtualKeyboardLetters::TVirtualKeyboardLetters(const QString &Name, QWidget *Parent, const QString &Lower)
    : TVirtualKeyboardPanel(Name, Parent), fLower(Lower) {}

void TVirtualKeyboardLetters::CreateButtons() {
  TVirtualKeyboardPanel::CreateButtons();
  AddCharacterKeys(26);
  btnShift->OnClickAddon = [this](QObject *) { OnBtnShiftClick(); };
}

void TVirtualKeyboardLetters::SetButtonsCaptions() {
  TVirtualKeyboardPanel::SetButtonsCaptions();
  CaptionCharacterKeys(fLower, fLower.toUpper());
}

void TVirtualKeyboardLetters::SetLayoutCoordinates() {
  SetConsoleGrid();
}

TVirtualKeyboardAzerty::TVirtualKeyboardAzerty(QWidget *Parent)
    : TVirtualKeyboardLetters(QStringLiteral("KeyboardAzerty"), Parent, QStringLiteral("azertyuiopqsdfghjklmwxcvbn")) {
  Build();
}

TVirtualKeyboardQwerty::TVirtualKeyboardQwerty(QWidget *Parent)
    : TVirtualKeyboardLetters(QStringLiteral("KeyboardQwerty"), Parent, QStringLiteral("qwertyuiopasdfghjklmzxcvbn")) {
  Build();
}

TVirtualKeyboardAbc::TVirtualKeyboardAbc(QWidget *Parent)
    : TVirtualKeyboardLetters(QStringLiteral("KeyboardAbc"), Parent, QStringLiteral("abcdefghijklmnopqrstuvwxyz")) {
  Build();
}

TVirtualKeyboardNumSpecial::TVirtualKeyboardNumSpecial(QWidget *Parent)
    : TVirtualKeyboardPanel(QStringLiteral("KeyboardNumSpecial"), Parent) {
  Build();
}

void TVirtualKeyboardNumSpecial::CreateButtons() {
  TVirtualKeyboardPanel::CreateButtons();
  AddCharacterKeys(int(kNumSpecial.size()));
  btnShift->hide();
}

void TVirtualKeyboardNumSpecial::SetButtonsCaptions() {
  TVirtualKeyboardPanel::SetButtonsCaptions();
  CaptionCharacterKeys(kNumSpecial, QString());
}

void TVirtualKeyboardNumSpecial::SetLayoutCoordinates() {
  SetConsoleGrid();
}

TVirtualKeyboard::TVirtualKeyboard(QWidget *Parent) : TobFrame(QStringLiteral("VirtualKeyboard"), Parent) {
  resize(780, 350);
  fPages = new TobPageControl(Background());
  fPages->setObjectName(QStringLiteral("PageControl"));
  fPages->setGeometry(0, 0, 780, 350);
  fPages->setStyleSheet(QStringLiteral("QTabBar::tab { width: 195px; height: 50px; }"));
  const QStringList titles{QStringLiteral("Azerty"), QStringLiteral("Qwerty"), QStringLiteral("Abc"),
                           QStringLiteral("123.")};
  QList<QWidget *> pages;
  for (const QString &title : titles) {
    auto *page = new QWidget;
    fPages->addTab(page, title);
    pages << page;
  }
  fAzerty = new TVirtualKeyboardAzerty(pages[0]);
  fQwerty = new TVirtualKeyboardQwerty(pages[1]);
  fAbc = new TVirtualKeyboardAbc(pages[2]);
  fNumSpecial = new TVirtualKeyboardNumSpecial(pages[3]);
  for (TVirtualKeyboardPanel *layout : Layouts())
    layout->fOnKeyPress = [this](int Code) { KeyEvent(Code); };
}

void TVirtualKeyboard::KeyEvent(int Code) {
  if (fOnKeyEvent)
    fOnKeyEvent(Code);
}

void TVirtualKeyboard::SetMode(TVirtualKeyboardMode Mode) { fPages->setCurrentIndex(int(Mode)); }

int TVirtualKeyboard::GetMode() const { return fPages->currentIndex(); }
