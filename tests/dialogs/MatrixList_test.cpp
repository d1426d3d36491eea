// The router list and router properties: free identifiers, the rows, Add, Modify and Remove, the
// limit, a model's default port, and an identifier change followed by the screens' sources and inputs.
#include <gtest/gtest.h>

#include <QFile>

#include "controls/ComboBox.h"
#include "controls/LabelEditor.h"
#include "controls/ListBox.h"
#include "core/Server.h"
#include "dialogs/MatrixList.h"
#include "dialogs/MatrixProperties.h"
#include "routers/MatrixDevice.h"
#include "routers/MatrixMultiDriver.h"
#include "tests/dialogs/DialogTestSupport.h"

namespace {

// These tests drive the router list and its properties dialog through their own controls and then
// check the show's routers and the screens that refer to them. FreeMatrixIds is checked first on
// plain vectors; the fixture then builds both dialogs on one host window, and each step of a test
// acts on whichever form is active at that moment. Range and Ids produce the expected identifier
// rows, which are compared as text with what the combo box holds. Changes are read back from the
// show's routers, from sources and inputs, from the saved screen files and from a server variable.
std::vector<int> Range(int From, int To) {
  std::vector<int> v;
  for (int i = From; i <= To; ++i)
    v.push_back(i);
  return v;
}

TEST(FreeMatrixIds, TheUnusedOnesWithTheEditedOne) {
  std::vector<int> adding = {3, 4};
  for (int i : Range(6, 16))
    adding.push_back(i);
  // A second argument of 0 stands for no edited router, so of 1 to 16 only the used 1, 2 and 5
  // drop out and 3, 4 and 6 to 16 remain.
  EXPECT_EQ(FreeMatrixIds({1, 2, 5}, 0), adding);
  std::vector<int> modifying = {2, 3, 4};
  for (int i : Range(6, 16))
    modifying.push_back(i);
  // The identifier being edited counts as free although it is in the used list; otherwise a router
  // could not keep its own number when it is modified.
  EXPECT_EQ(FreeMatrixIds({1, 2, 5}, 2), modifying);
  // Sixteen is the upper bound: with 1 to 16 all used nothing is left, and with none used all
  // sixteen come back in ascending order.
  EXPECT_EQ(FreeMatrixIds(Range(1, 16), 0), std::vector<int>{});
  EXPECT_EQ(FreeMatrixIds({}, 0), Range(1, 16));
}

// Both dialogs are made on the same host, because the list opens the properties dialog itself and
// a test must be able to reach the controls of either.
struct MatrixListTest : dialogtest::ShowScreen {
  TMatrixList *list = nullptr;
  TMatrixProperties *properties = nullptr;
  void SetUp() override {
    ShowScreen::SetUp();
    list = Make(new TMatrixList(host.get()));
    properties = Make(new TMatrixProperties(host.get()));
    ui.MatrixList = list;
  }
  TMatrixMultiDriver &Matrices() { return *Show()->Matrices(); }
  // Routers with these ids on addresses nobody listens at.
  void Routers(std::initializer_list<int> Ids) {
    // Each router gets a name and an address derived from its identifier, so a row can be
    // predicted: identifier 5 becomes "R5" at 127.0.5.45.
    for (int id : Ids)
      Matrices().AddMatrix(QStringLiteral("R%1").arg(id), Extron_Matrix_Switcher_1616, id, ctTCP,
                           QStringLiteral("127.0.5.%1").arg(40 + id), 1, 10500);
  }
  // Takes the steps by value because it appends one of its own: a last Escape that closes the
  // list. A test must therefore have closed the properties dialog or message box by the end of its
  // own steps, or that Escape would go to the wrong form.
  int32_t ShowList(std::vector<std::function<void()>> Steps) {
    Tick();
    Steps.push_back([this] { Key(Qt::Key_Escape); });
    return RunModal(list, std::move(Steps));
  }
  // Returns the row texts in display order, so a comparison with Ids checks the order of the
  // identifiers as well as their presence.
  QStringList IdRows() {
    QStringList rows;
    for (int i = 0; i < properties->CbMatrixId()->GetCount(); ++i)
      rows << properties->CbMatrixId()->GetItem(i);
    return rows;
  }
  static QStringList Ids(std::vector<int> V) {
    QStringList out;
    for (int i : V)
      out << QString::number(i);
    return out;
  }
};

// Follows one router from the Add button to the show, with defaults, model, connection type and
// address each changed on the way. Identifier 3 is the lowest one free beside 1, 2 and 5, and the
// name takes number 4 because three routers exist.
TEST_F(MatrixListTest, AddOffersTheFreeIdsAndTheModelPort) {
  Prepare(astRyn2, asmMixer, {"127.0.5.20"});
  Routers({1, 2, 5});
  ShowList({[&] {
              ASSERT_EQ(list->LstMatrices()->Count(), 3);
              EXPECT_EQ(list->LstMatrices()->GetItem(2), "Extron Matrix Switcher 16x16 - 127.0.5.45 (R5)");
              Screenshot("MatrixList");
              Click(list->BtnAddMatrix());
            },
            [&] {
              ASSERT_EQ(host->ActiveForm(), properties);
              // Adding clears the selection, which tells this case apart from modifying, where the
              // index stays on the edited router.
              EXPECT_EQ(Matrices().ItemIndex(), -1);
              std::vector<int> free = {3, 4};
              for (int i : Range(6, 16))
                free.push_back(i);
              EXPECT_EQ(IdRows(), Ids(free));
              EXPECT_EQ(properties->MatrixId(), 3);
              EXPECT_EQ(properties->LblName()->GetEditCaption(), "MatrixDevice4");
              EXPECT_TRUE(properties->CbMatrixSupported()->isEnabled());
              EXPECT_EQ(properties->CbMatrixSupported()->GetCount(), 46);
              EXPECT_EQ(properties->ConnectionType(), ctTCP);
              EXPECT_EQ(properties->LblMatrixIpValue()->Caption(), "127.0.5.1");
              EXPECT_EQ(properties->MatrixPort(), 10500);
              EXPECT_FALSE(properties->LocalPortShown());
              // The port follows the chosen model: 10500 at opening, 9990 for the first choice,
              // then 23. Going back to the model named first gives its default port and not the
              // 10500 shown at opening.
              Choose(properties->CbMatrixSupported(), BlackMagic_VideoHUB_1616);
              EXPECT_EQ(properties->MatrixPort(), 9990);
              Choose(properties->CbMatrixSupported(), Extron_Matrix_Switcher_1616);
              EXPECT_EQ(properties->MatrixPort(), 23);
              // The first connection choice is UDP, as the stored router shows at the end; only
              // then does a local port matter, so its field appears with this click.
              Click(properties->RdoConnection()->Item(0));
              EXPECT_TRUE(properties->LocalPortShown());
              Click(properties->BtnEditLAN());
            },
            [&] {
              ASSERT_EQ(host->ActiveForm(), lan);
              EXPECT_TRUE(lan->GetShowLocalPort());
              // The address dialog receives the default port of the model chosen a step earlier,
              // so the remote port is still 23 after only the address and local port are edited.
              EXPECT_EQ(lan->EditLANPort()->DefaultRemotePort(), 23);
              lan->SetIPAddress("127.0.5.60");
              lan->SetLocalPort(10600);
              Key(Qt::Key_Return);
            },
            [&] {
              EXPECT_EQ(properties->MatrixAddress(), "127.0.5.60");
              Screenshot("MatrixProperties");
              Key(Qt::Key_Return);
            }});
  ASSERT_EQ(Matrices().Count(), 4);
  TMatrixDevice *added = Matrices().GetItem(3);
  EXPECT_EQ(added->Name(), "MatrixDevice4");
  EXPECT_EQ(added->Id(), 3);
  EXPECT_EQ(added->MType(), Extron_Matrix_Switcher_1616);
  EXPECT_EQ(added->Driver().ConType(), ctUDP);
  EXPECT_EQ(added->Driver().IPRemoteAddress(), "127.0.5.60");
  EXPECT_EQ(added->Driver().IPRemotePort(), 23);
  EXPECT_EQ(added->Driver().IPLocalPort(), 10600);
  Matrices().SetActivated(false);
}

// The first visit changes the name and the identifier and leaves with Escape; the second changes
// the name alone and confirms. An identifier still 2 at the end shows that nothing from the
// cancelled visit leaked into the confirmed one.
TEST_F(MatrixListTest, ModifyKeepsTheModelAndCancelChangesNothing) {
  Routers({1, 2, 5});
  ShowList({[&] {
              Click(list->LstMatrices()->GetItemComponent(1));
              EXPECT_EQ(Matrices().ItemIndex(), 1);
              Click(list->BtnSetupMatrix());
            },
            [&] {
              std::vector<int> free = {2, 3, 4};
              for (int i : Range(6, 16))
                free.push_back(i);
              EXPECT_EQ(IdRows(), Ids(free));
              EXPECT_EQ(properties->MatrixId(), 2);
              EXPECT_FALSE(properties->CbMatrixSupported()->isEnabled()) << "the model of a router stays";
              EXPECT_EQ(properties->LblName()->GetEditCaption(), "R2");
              properties->LblName()->SetEditCaption("Changed");
              // The argument is a row and not an identifier: in 2, 3, 4, 6 and so on, row 3 holds
              // identifier 6.
              Choose(properties->CbMatrixId(), 3);
              Key(Qt::Key_Escape);
            },
            [&] { Click(list->BtnSetupMatrix()); },
            [&] {
              properties->LblName()->SetEditCaption("Stage");
              Key(Qt::Key_Return);
            }});
  EXPECT_EQ(Matrices().GetItem(1)->Name(), "Stage");
  EXPECT_EQ(Matrices().GetItem(1)->Id(), 2);
}

// Router 1 becomes router 3. A live source on screen 0 and an input on screen 2 refer to it and
// must follow, while a source that refers to router 4 must keep its number.
TEST_F(MatrixListTest, AnIdChangeIsFollowedBySourcesAndInputsAndSaved) {
  Routers({1});
  TobScreen *s0 = Screen(0);
  TobScreen *s2 = Screen(2);
  // Guards the item indexes used just below; a fatal check here stops the test before it reads
  // past the end of a list.
  ASSERT_GT(s0->liveSources()->Count(), 1);
  ASSERT_GT(s2->Inputs()->Count(), 0);
  s0->liveSources()->GetItem(1)->SetMatrixId(1);
  s2->Inputs()->GetItem(0)->SetMatrixId(1);
  s2->liveSources()->GetItem(0)->SetMatrixId(4);
  Matrices().SetItemIndex(0);
  ShowList({[&] { Click(list->BtnSetupMatrix()); },
            [&] {
              // Only router 1 exists and it is the one edited, so all sixteen identifiers are
              // offered; 16 - 14 gives row 2, which is "3".
              Choose(properties->CbMatrixId(), properties->CbMatrixId()->GetCount() - 14); // "3"
              ASSERT_EQ(properties->MatrixId(), 3);
              Key(Qt::Key_Return);
            }});
  EXPECT_EQ(Matrices().GetItem(0)->Id(), 3);
  EXPECT_EQ(s0->liveSources()->GetItem(1)->MatrixId(), 3);
  EXPECT_EQ(s2->Inputs()->GetItem(0)->MatrixId(), 3);
  EXPECT_EQ(s2->liveSources()->GetItem(0)->MatrixId(), 4) << "another router's sources stay";
  // Reads the screen's file from disk, so the model being right in memory is not enough. A file
  // that cannot be opened counts as not holding the text, which is why the negative check below
  // follows positive ones on the same file.
  const auto fileHolds = [&](int Screen, const char *File, const QString &Text) {
    QFile f(Show()->FullPath() + QStringLiteral("/Screen%1/").arg(Screen) + File);
    return f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(Text);
  };
  EXPECT_TRUE(fileHolds(0, VEKLiveSourcesFile, "<MatrixId>3</MatrixId>"));
  EXPECT_TRUE(fileHolds(2, VEKInputsFile, "<MatrixId>3</MatrixId>"));
  EXPECT_FALSE(fileHolds(0, VEKLiveSourcesFile, "<MatrixId>1</MatrixId>"));
}

// When the save fails the user gets an error box, but the new identifier is not rolled back: the
// source that referred to router 1 now refers to router 2.
TEST_F(MatrixListTest, AnIdChangeThatCannotBeSavedSaysSo) {
  Routers({1});
  Screen(0)->liveSources()->GetItem(0)->SetMatrixId(1);
  Show()->SetFullPath(QString());
  Matrices().SetItemIndex(0);
  ShowList({[&] { Click(list->BtnSetupMatrix()); },
            [&] {
              Choose(properties->CbMatrixId(), 1); // "2"
              Key(Qt::Key_Return);
            },
            [&] {
              EXPECT_EQ(BoxText(), "The show could not be saved.");
              EXPECT_EQ(Box()->BorderColor(), TobMsgBox::BorderColorOf(amtError));
              Key(Qt::Key_Return);
            }});
  EXPECT_EQ(Screen(0)->liveSources()->GetItem(0)->MatrixId(), 2) << "the model follows all the same";
}

// Covers Remove with nothing selected, Add with all sixteen identifiers in use, and a Remove that
// succeeds without asking first.
TEST_F(MatrixListTest, RefusalsAndRemove) {
  ShowList({[&] { Click(list->BtnRemoveMatrix()); },
            [&] {
              EXPECT_EQ(BoxText(), "Please select a Matrix.");
              Key(Qt::Key_Return);
            }});
  std::vector<int> all = Range(1, 16);
  for (int id : all)
    Matrices().AddMatrix(QStringLiteral("R%1").arg(id), VideoLAN, id, ctTCP, QStringLiteral("127.0.6.%1").arg(id), 1,
                         10500);
  ShowList({[&] { Click(list->BtnAddMatrix()); },
            [&] {
              EXPECT_EQ(BoxText(), "Cannot add more matrices in this show.");
              Key(Qt::Key_Return);
            }});
  // Index 4 is the fifth router, whose identifier is 5, so the lookup by identifier 5 must find
  // nothing after the removal.
  Matrices().SetItemIndex(4);
  ShowList({[&] {
    Click(list->BtnRemoveMatrix());
    EXPECT_EQ(host->ActiveForm(), list) << "no question";
  }});
  ASSERT_EQ(Matrices().Count(), 15);
  EXPECT_EQ(Matrices().GetMatrixById(5), nullptr);
  Matrices().SetActivated(false);
}

TEST_F(MatrixListTest, AddWithoutAFreeAddressChangesNothing) {
  QStringList taken;
  for (int i = 1; i <= 253; ++i)
    taken << QStringLiteral("127.0.5.%1").arg(i);
  Prepare(astRyn2, asmMixer, taken);
  Matrices().SetItemIndex(-1);
  ShowList({[&] { Click(list->BtnAddMatrix()); },
            [&] {
              EXPECT_EQ(BoxText(), "No free network address.");
              Key(Qt::Key_Return);
            }});
  EXPECT_EQ(Matrices().Count(), 0);
}

TEST_F(MatrixListTest, AConnectionChangeSetsReadyMatrixWhileClosed) {
  Routers({1, 2});
  TobServer *server = Hub()->Server();
  // The variable is set to 1 beforehand, so the 0 read after the call can only come from the
  // handler and not from a default.
  server->SetVar(asvREADY_MATRIX, {1}, false, 1);
  list->OnMatrixMultiDriverConnectionChange(Matrices().GetItem(1));
  EXPECT_EQ(server->GetVar(asvREADY_MATRIX, {1}, false), 0) << "the closed link is not ready";
  EXPECT_EQ(list->LstMatrices()->Count(), 2) << "the rows follow, the list closed";
}

} // namespace
