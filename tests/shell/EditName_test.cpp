#include "shell/EditName.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTimer>

#include "shell/Artwork.h"
#include "shell/MsgBox.h"
#include "shell/VirtualKeyboard.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

struct EditNameTest : Screen {
  TEditName *edit = nullptr;
  QStringList log;

  void SetUp() override {
    edit = new TEditName(host.get());
    edit->SetCoreVars(Hub());
    edit->BindLoggedControls([this](const QString &Name, const QString &Value) { log << Name + " " + Value; });
    Tick();
  }
  int32_t Modal(std::function<void()> During) {
    QTimer::singleShot(0, host.get(), std::move(During));
    return edit->ShowModal();
  }
};

// The keys as typed from the layout table: lower-case row, Shift row (empty: no Shift key).
struct LayoutRow {
  const char *Tab, *Lower, *Upper;
  int ThirdRowLeft;
};
const LayoutRow kLayouts[] = {
    {"Azerty", "azertyuiopqsdfghjklmwxcvbn", "AZERTYUIOPQSDFGHJKLMWXCVBN", 158},
    {"Qwerty", "qwertyuiopasdfghjklmzxcvbn", "QWERTYUIOPASDFGHJKLMZXCVBN", 158},
    {"Abc", "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 158},
    {"123.", "1234567890-_;()#%@'`,![]{}+=", "", 82},
};

TEST_F(EditNameTest, LayoutsCaptionsAndGrid) {
  TVirtualKeyboard *kb = edit->VirtualKeyboard();
  ASSERT_EQ(kb->Layouts().size(), 4);
  for (int l = 0; l < 4; ++l) {
    const LayoutRow &row = kLayouts[l];
    SCOPED_TRACE(row.Tab);
    EXPECT_EQ(kb->PageControl()->tabText(l), row.Tab);
    TVirtualKeyboardPanel *panel = kb->Layouts()[l];
    const QString lower = row.Lower, upper = row.Upper;
    ASSERT_EQ(panel->ButtonList().size(), lower.size());
    for (int i = 0; i < lower.size(); ++i) {
      TVirtualKey *key = panel->ButtonList()[i];
      EXPECT_EQ(key->Caption(), lower.mid(i, 1));
      EXPECT_EQ(key->Tag, lower.at(i).unicode());
      const int gridRow = i / 10, column = i % 10;
      const int left = gridRow < 2 ? 6 + column * 76 : row.ThirdRowLeft + column * 76;
      EXPECT_EQ(key->geometry(), QRect(left, 11 + gridRow * 71, 70, 60)) << i;
    }
    EXPECT_EQ(panel->BtnShift()->geometry(), QRect(6, 224, 146, 60));
    EXPECT_EQ(panel->BtnSpace()->geometry(), QRect(158, 224, 450, 60));
    EXPECT_EQ(panel->BtnSpace()->geometry().right() + 1, 608);
    EXPECT_EQ(panel->BtnBackspace()->geometry(), QRect(614, 224, 70, 60));
    EXPECT_EQ(panel->BtnDelete()->geometry(), QRect(690, 224, 70, 60));
    EXPECT_EQ(panel->BtnSpace()->Tag, 32);
    EXPECT_EQ(panel->BtnSpace()->Caption(), "space");
    EXPECT_EQ(panel->BtnBackspace()->Tag, 8);
    EXPECT_EQ(panel->BtnDelete()->Tag, 46);
    EXPECT_EQ(panel->BtnShift()->isHidden(), upper.isEmpty());
    if (upper.isEmpty())
      continue;
    panel->BtnShift()->click();
    for (int i = 0; i < upper.size(); ++i)
      EXPECT_EQ(panel->ButtonList()[i]->Tag, upper.at(i).unicode());
    panel->BtnShift()->click();
    EXPECT_EQ(panel->ButtonList()[0]->Caption(), lower.left(1)) << "Shift released by a second press";
  }
}

// One step of editing: a key code (or a coder delta when Code is 0) and the text and cursor after it.
struct Step {
  int Code, Delta;
  const char *Text;
  int Cursor;
};
struct EditCase {
  const char *Name, *Start;
  std::vector<Step> Steps;
};

const EditCase kEditCases[] = {
    {"Backspace at the start does nothing", "ab", {{0, -5, "ab", 1}, {8, 0, "ab", 1}}},
    {"Delete at the end does nothing", "ab", {{46, 0, "ab", 3}}},
    {"Backspace and Delete around the cursor", "abcd", {{0, -2, "abcd", 3}, {8, 0, "acd", 2}, {46, 0, "ad", 2}}},
    {"insert at the cursor", "ad", {{0, -1, "ad", 2}, {'b', 0, "abd", 3}, {'c', 0, "abcd", 4}}},
    {"Clear", "name", {{216, 0, "", 1}, {'x', 0, "x", 2}}},
    {"coder held within the text", "abc", {{0, 9, "abc", 4}, {0, -9, "abc", 1}, {0, 2, "abc", 3}}},
    {"blanks trimmed on set", "  ab  ", {{' ', 0, "ab ", 4}}},
};

TEST_F(EditNameTest, EditingTable) {
  ShowHost();
  edit->show();
  for (const EditCase &c : kEditCases) {
    SCOPED_TRACE(c.Name);
    edit->SetIsPassword(false);
    edit->SetText(c.Start);
    for (const Step &s : c.Steps) {
      if (s.Code)
        edit->OnKeyPress(s.Code);
      else
        edit->OnKeyboardEvent(nullptr, TKeyboardEventCoder(TEditName::kCursorCoder, s.Delta));
      EXPECT_EQ(edit->GetText(), s.Text);
      EXPECT_EQ(edit->CursorPosition(), s.Cursor);
      EXPECT_EQ(edit->Edt()->text(), s.Text);
      EXPECT_EQ(edit->Edt()->cursorPosition(), s.Cursor - 1);
    }
  }
  edit->SetText("abc");
  edit->OnKeyboardEvent(nullptr, TKeyboardEventCoder(TEditName::kCursorCoder + 1, -1));
  EXPECT_EQ(edit->CursorPosition(), 4) << "another coder leaves the cursor";
  edit->SetIsPassword(true);
  EXPECT_EQ(edit->Edt()->text(), "***");
  EXPECT_EQ(edit->GetText(), "abc");
}

TEST_F(EditNameTest, TypingThroughTheWindowWithShiftAndAMaskedPassword) {
  ShowHost();
  TVirtualKeyboardPanel *azerty = edit->VirtualKeyboard()->KeyboardAzerty();
  edit->SetText("");
  edit->SetIsPassword(true);
  EXPECT_EQ(Modal([&] {
              Click(azerty->ButtonList()[0]); // a
              Click(azerty->BtnShift());
              Click(azerty->ButtonList()[1]); // Z
              Click(azerty->ButtonList()[2]); // E
              Click(azerty->BtnShift());
              Click(azerty->ButtonList()[3]); // r
              Click(azerty->BtnSpace());
              EXPECT_EQ(edit->Edt()->text(), "*****");
              Click(edit->BtnClear());
              EXPECT_EQ(edit->GetText(), "");
              Click(azerty->ButtonList()[1]);
              Key(Qt::Key_Return);
            }),
            mrOk);
  EXPECT_EQ(edit->GetText(), "z");
  ASSERT_FALSE(log.isEmpty());
  EXPECT_TRUE(log.removeOne("OnClickEvent obButton : \\EditName\\btnClear -> Clear")) << "Clear tells nothing";
  EXPECT_EQ(log.size(), 8);
  for (const QString &record : log)
    EXPECT_TRUE(record.endsWith(" -> *")) << record.toStdString();
  EXPECT_TRUE(log.contains("OnClickEvent obButton : \\EditName\\VirtualKeyboard\\KeyboardAzerty\\Button1 -> *"));

  log.clear();
  Tick();
  edit->SetIsPassword(false);
  EXPECT_EQ(Modal([&] {
              Click(azerty->ButtonList()[0]);
              Key(Qt::Key_Escape);
            }),
            mrCancel);
  EXPECT_EQ(log, QStringList{"OnClickEvent obButton : \\EditName\\VirtualKeyboard\\KeyboardAzerty\\Button1 -> a"});
}

TEST_F(EditNameTest, CloseTrimsAndAsksTheValidator) {
  ShowHost();
  edit->SetText("");
  EXPECT_EQ(Modal([&] {
              edit->OnKeyPress(' ');
              edit->OnKeyPress(' ');
              Key(Qt::Key_Return);
            }),
            mrOk);
  EXPECT_EQ(edit->GetText(), "") << "blanks only become empty";

  Tick();
  int asked = 0;
  QString shownMessage;
  edit->fValidator = [&](const QString &Text, QString &Message) {
    ++asked;
    Message = "Invalid show name.";
    return Text == "ok";
  };
  edit->SetText("bad");
  EXPECT_EQ(Modal([&] {
              QTimer::singleShot(0, host.get(), [&] {
                auto *box = qobject_cast<TobMsgBox *>(host->ActiveForm());
                ASSERT_NE(box, nullptr) << "an error box is shown";
                shownMessage = box->Lbl()->Caption();
                EXPECT_EQ(box->BorderColor(), TobMsgBox::BorderColorOf(amtError));
                Screenshot("edit-name-refused");
                Key(Qt::Key_Return);
                QTimer::singleShot(0, host.get(), [&] {
                  EXPECT_EQ(host->ActiveForm(), edit) << "the dialog stays open";
                  EXPECT_EQ(edit->GetText(), "bad");
                  edit->SetText("ok");
                  Key(Qt::Key_Return);
                });
              });
              Key(Qt::Key_Return);
            }),
            mrOk);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(shownMessage, "Invalid show name.");
  EXPECT_EQ(edit->GetText(), "ok");

  Tick();
  EXPECT_EQ(Modal([&] { Key(Qt::Key_Escape); }), mrCancel);
  EXPECT_EQ(asked, 2) << "Cancel asks nothing";
}

// The entry draws its caret where the insertion point is: a column of the text's colour after "Sh" of
// "Show" with the cursor there, none in that column with the cursor at the end.
TEST_F(EditNameTest, TheBoxDrawsItsCaret) {
  ShowHost();
  edit->show();
  edit->SetText("Show");
  const QFontMetrics metrics(edit->Edt()->font());
  const auto inkIn = [&](int Column) {
    const QImage image = edit->Edt()->grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
      const QColor c = image.pixelColor(Column, y);
      ink += c.blue() > 150 && c.red() < 100 && c.green() < 100;
    }
    return ink;
  };
  edit->OnKeyboardEvent(nullptr, TKeyboardEventCoder(TEditName::kCursorCoder, -2));
  ASSERT_EQ(edit->CursorPosition(), 3);
  // The platform's insertion point after "Sh": the box's inner margin of 2 pixels, then the text.
  const int column = edit->Edt()->contentsRect().left() + 2 + metrics.horizontalAdvance("Sh");
  int best = 0, at = 0;
  for (int x = column - 3; x <= column + 3; ++x)
    if (inkIn(x) > best)
      best = inkIn(x), at = x;
  EXPECT_GE(best, metrics.height() * 2 / 3) << "a caret column near " << column;
  edit->OnKeyboardEvent(nullptr, TKeyboardEventCoder(TEditName::kCursorCoder, 2));
  EXPECT_LT(inkIn(at), best / 2) << "the column of the old place, cursor at the end";
}

// Shift, Backspace and Delete show their pictures, not a caption cut at the key's edges.
TEST_F(EditNameTest, EditKeysShowTheirPictures) {
  TImageList pictures;
  FillPictureLibrary(pictures);
  edit->SetImageList(&pictures);
  ShowHost();
  edit->show();
  TVirtualKeyboardPanel *azerty = edit->VirtualKeyboard()->Layouts()[0];
  for (TVirtualKey *key : {azerty->BtnShift(), azerty->BtnBackspace(), azerty->BtnDelete()}) {
    const QImage image = key->grab().toImage();
    int face = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        face += image.pixelColor(x, y) == QColor(70, 90, 140);
    EXPECT_GT(face, 500) << key->objectName().toStdString();
  }
}

TEST_F(EditNameTest, Screenshots) {
  ShowHost();
  for (int mode = 0; mode < 4; ++mode) {
    EXPECT_EQ(Modal([&] {
                edit->VirtualKeyboard()->PageControl()->setCurrentIndex(mode);
                EXPECT_EQ(edit->VirtualKeyboard()->GetMode(), mode);
                Screenshot(QStringLiteral("edit-name-%1").arg(mode));
                Key(Qt::Key_Escape);
              }),
              mrCancel);
    Tick();
  }
}

} // namespace
