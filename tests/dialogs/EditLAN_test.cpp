// The network address editor: the mask steps and rule, the coder lights per tab, the address and port
// setters, the Default buttons and the tab the editor opens on.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "controls/TunerCoder.h"
#include "core/Setup.h"
#include "dialogs/EditLAN.h"
#include "links/UtilsNetwork.h"
#include "shell/MsgBox.h"
#include "tests/support/ShellTestSupport.h"

namespace {

// Tests the network address editor on two levels. The functions for the mask step, the mask rule
// and the key lights are called directly with tables of cases; the form is then run modally, with
// steps that turn coders, click buttons and set values. Coder events go to all registered forms,
// so the editor has to react to them as it would to the keyboard. Tabs offered and values set
// before a run carry over into it, and the checks read them back through the form's getters,
// captions and drawn pixels.
TEST(SubnetMaskStep, ByTheTableEitherWay) {
  struct Case {
    int value, delta, expected;
  };
  // A value outside the table moves to its neighbour in the direction turned: 200 goes up to 224
  // and down to 192. The ends hold, so 255 up stays 255 and 0 down stays 0. Steps other than one
  // up or one down change nothing, as 100 by 2 or by 0 shows.
  const Case cases[] = {
      {255, -1, 254}, {254, -1, 252}, {128, -1, 0},   {0, -1, 0},     {255, 1, 255},  {0, 1, 128},
      {128, 1, 192},  {254, 1, 255},  {200, 1, 224},  {200, -1, 192}, {1, -1, 0},     {1, 1, 128},
      {253, 1, 254},  {253, -1, 252}, {100, 2, 100},  {100, -2, 100}, {100, 0, 100},  {129, -1, 128},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SubnetMaskStep(c.value, c.delta), c.expected) << c.value << " by " << c.delta;
  // Eight steps up from 0 reach 255 through every table value.
  int v = 0;
  for (int expected : {128, 192, 224, 240, 248, 252, 254, 255}) {
    v = SubnetMaskStep(v, 1);
    EXPECT_EQ(v, expected);
  }
}

TEST(SubnetMaskRule, ANumberBelow255ClearsThoseToItsRight) {
  struct Case {
    int n2, n3, n4, e3, e4;
  };
  // The rule works from left to right on the second to fourth numbers and changes them in place.
  // In 255, 128, 3 the 128 stays and the 3 becomes 0; in 255, 255, 7 nothing stands right of the
  // 7, so it stays.
  const Case cases[] = {{255, 255, 7, 255, 7}, {254, 255, 255, 0, 0}, {255, 0, 255, 0, 0}, {255, 128, 3, 128, 0}};
  for (const Case &c : cases) {
    int n2 = c.n2, n3 = c.n3, n4 = c.n4;
    ApplySubnetMaskRule(n2, n3, n4);
    EXPECT_EQ(n2, c.n2);
    EXPECT_EQ(n3, c.e3) << c.n2 << "." << c.n3 << "." << c.n4;
    EXPECT_EQ(n4, c.e4) << c.n2 << "." << c.n3 << "." << c.n4;
  }
}

TEST(EditLANCoderLights, KeysLitByTab) {
  using L = std::array<bool, 4>;
  // The two flags, remote port shown and local port shown, matter on the ports tab, where they
  // light the first and the last key. The extra parentheses keep the macro from splitting the
  // braced list at its commas.
  EXPECT_EQ(EditLANCoderLights(eltIP, false, false), (L{true, true, true, true}));
  EXPECT_EQ(EditLANCoderLights(eltGateway, false, false), (L{true, true, true, true}));
  EXPECT_EQ(EditLANCoderLights(eltSubnet, true, true), (L{false, true, true, true}));
  EXPECT_EQ(EditLANCoderLights(eltPorts, true, true), (L{true, false, false, true}));
  EXPECT_EQ(EditLANCoderLights(eltPorts, true, false), (L{true, false, false, false}));
  EXPECT_EQ(EditLANCoderLights(eltPorts, false, true), (L{false, false, false, true}));
}

struct EditLANTest : shelltest::Screen {
  TEditLAN *lan = nullptr;
  void SetUp() override {
    ShowHost();
    lan = new TEditLAN(host.get());
    lan->SetCoreVars(Hub());
  }
  // The editor is deleted here, ahead of the host it was made with.
  void TearDown() override { delete lan; }
  void Coder(int Number, int Delta) {
    const TKeyboardEventCoder event(Number, Delta);
    // The event is offered to all registered forms and not handed to the editor directly, so the
    // test also covers the editor picking it up while shown.
    for (int i = 0; i < forms.Count(); ++i)
      forms.Item(i)->OnKeyboardEvent(nullptr, event);
  }
  bool Lit(int Key) { return Hub()->Keyboard()->CheckKeyLightOn(Key); }
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
  // Shows the editor and runs Steps inside it, then closes it with Enter.
  int32_t Show(std::vector<std::function<void()>> Steps) {
    Tick();
    Steps.push_back([this] { Key(Qt::Key_Return); });
    return RunModal(lan, std::move(Steps));
  }
  void Offer(std::initializer_list<TEditLANTab> Tabs) {
    // All four tabs are set, so a tab left out of the list is hidden even if an earlier call in
    // the same test offered it.
    for (TEditLANTab t : {eltIP, eltSubnet, eltGateway, eltPorts})
      lan->SetTabVisible(t, std::find(Tabs.begin(), Tabs.end(), t) != Tabs.end());
  }
};

TEST_F(EditLANTest, MaskSteppedByCodersOneToThree) {
  Offer({eltSubnet});
  lan->SetSubnetMask("255.255.255.0");
  EXPECT_EQ(Show({[&] {
              lan->SetActiveTab(eltSubnet);
              EXPECT_TRUE(lan->EditLANSubnetMask()->Displayed());
              // Coder 1 turns the second number from 255 to 254, and the rule then clears the 255
              // to its right, giving 255.254.0.0.
              Coder(1, -1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.254.0.0");
              lan->SetSubnetMask("255.255.0.0");
              Coder(2, 1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.128.0");
              // The step before reached 128. Seven more go through 192, 224, 240, 248, 252 and 254
              // to 255.
              for (int i = 0; i < 7; ++i)
                Coder(2, 1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.0");
              Coder(3, -1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.0") << "0 stays 0";
              lan->SetSubnetMask("255.255.255.255");
              Coder(3, 1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.255") << "255 stays 255";
              Coder(3, 2);
              Coder(3, -2);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.255") << "more than one step is ignored";
              Coder(0, -1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.255") << "coder 0 has no mask number";
              // A number set by touch moves to the table values either side of it.
              lan->EditLANSubnetMask()->Coder(2)->SetValue(200);
              Coder(3, 1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.224");
              // The value is set again because the last step moved it to 224. The frame counts its
              // coders from the mask's second number, so Coder(2) is the fourth number, the one
              // that coder 3 of the keyboard turns; the labels count from the first, hence
              // LblSubnetMask(3).
              lan->EditLANSubnetMask()->Coder(2)->SetValue(200);
              Coder(3, -1);
              EXPECT_EQ(lan->GetSubnetMask(), "255.255.255.192");
              EXPECT_EQ(lan->EditLANSubnetMask()->LblSubnetMask(3)->Caption(), "192");
              EXPECT_FALSE(Lit(kkSettingsSet1));
              EXPECT_TRUE(Lit(kkSettingsSet2));
              EXPECT_TRUE(Lit(kkSettingsSet4));
            }}),
            mrOk);
}

TEST_F(EditLANTest, SettersTakeOnlyWholeAddresses) {
  // The first mask number is held at 255 whatever the text says. The next mask loses its last 255
  // to the rule, and the one with three numbers is ignored, leaving the earlier mask in place.
  lan->SetSubnetMask("0.0.0.0");
  EXPECT_EQ(lan->GetSubnetMask(), "255.0.0.0");
  lan->SetSubnetMask("255.255.0.255");
  EXPECT_EQ(lan->GetSubnetMask(), "255.255.0.0");
  lan->SetSubnetMask("255.255.255");
  EXPECT_EQ(lan->GetSubnetMask(), "255.255.0.0");
  lan->SetIPAddress("10.1.2.3");
  // Too few numbers, a number above 255, no text, letters and too many numbers: in all these cases
  // the address set before has to stay whole, with no part of the new text taken over.
  for (const char *bad : {"10.1.2", "10.1.2.300", "", "a.b.c.d", "10.1.2.3.4"}) {
    lan->SetIPAddress(bad);
    EXPECT_EQ(lan->GetIPAddress(), "10.1.2.3") << bad;
  }
  EXPECT_EQ(lan->EditLANIP()->LblIP(3)->Caption(), "3");
  lan->SetGatewayAddress("10.1.2.254");
  EXPECT_EQ(lan->GetGatewayAddress(), "10.1.2.254");
  EXPECT_EQ(lan->GetIPAddress(), "10.1.2.3") << "two frames";
  // The 7 comes twice to cover setting a port to the value it already has, and 65535 is the
  // highest port number.
  for (int v : {10500, 7, 7, 65535}) {
    lan->SetRemotePort(v);
    lan->SetLocalPort(v);
    EXPECT_EQ(lan->GetRemotePort(), v);
    EXPECT_EQ(lan->GetLocalPort(), v);
  }
  lan->EditLANPort()->SetDefaultLocalPort(70000);
  lan->EditLANPort()->SetDefaultRemotePort(-1);
  EXPECT_EQ(lan->EditLANPort()->DefaultLocalPort(), 10000) << "a default out of range is refused";
  EXPECT_EQ(lan->EditLANPort()->DefaultRemotePort(), 10500);
}

TEST_F(EditLANTest, OpensOnTheAddressTabElseOnPorts) {
  Offer({eltIP, eltPorts});
  // The ports tab is made active before showing, yet the editor opens on the address tab: the
  // opening tab follows from the tabs offered, not from the last one used.
  lan->SetActiveTab(eltPorts);
  Show({[&] {
    EXPECT_EQ(lan->ActiveTab(), eltIP);
    EXPECT_TRUE(lan->EditLANIP()->Displayed());
    EXPECT_FALSE(lan->EditLANPort()->Displayed());
    EXPECT_TRUE(lan->EditLANIP()->GbLocalIP()->isVisible());
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(Lit(k)) << k;
    Screenshot("EditLAN_IPAddress");
  }});
  // Hiding the editor has to switch off the four keys it lit.
  for (int k = 0; k < 4; ++k)
    EXPECT_FALSE(Lit(k)) << "hidden: key " << k << " off";

  // With no address tab on offer the editor falls back to the ports. The local port is hidden as
  // well, so its coder, its Default button and its key must all be out of use.
  Offer({eltPorts});
  lan->SetShowRemotePort(true);
  lan->SetShowLocalPort(false);
  lan->SetLocalPort(10500);
  Show({[&] {
    EXPECT_EQ(lan->ActiveTab(), eltPorts);
    EXPECT_TRUE(lan->EditLANPort()->Displayed());
    EXPECT_FALSE(lan->EditLANIP()->Displayed());
    EXPECT_FALSE(lan->EditLANPort()->CoderLocalPort()->isVisible());
    EXPECT_FALSE(lan->EditLANPort()->BtnDefaultLocalPort()->isVisible());
    EXPECT_TRUE(lan->EditLANPort()->CoderRemotePort()->isVisible());
    EXPECT_TRUE(Lit(kkSettingsSet1));
    EXPECT_FALSE(Lit(kkSettingsSet4));
    Coder(3, 1);
    EXPECT_EQ(lan->GetLocalPort(), 10500) << "coder 3 edits nothing while the local port is hidden";
    Coder(0, 1);
    // This compares the getter with the coder's own value and leaves open how far one turn moves
    // the port.
    EXPECT_EQ(lan->GetRemotePort(), lan->EditLANPort()->CoderRemotePort()->Value());
    Screenshot("EditLAN_Ports");
  }});

  Offer({eltIP, eltSubnet, eltGateway});
  Show({[&] {
    EXPECT_EQ(lan->ActiveTab(), eltIP);
    lan->SetActiveTab(eltSubnet);
    Screenshot("EditLAN_SubnetMask");
    lan->SetActiveTab(eltGateway);
    EXPECT_TRUE(lan->EditLANGateway()->Displayed());
    EXPECT_FALSE(lan->EditLANGateway()->GbLocalIP()->isVisible()) << "no local box on the gateway tab";
    Screenshot("EditLAN_Gateway");
  }});
}

TEST_F(EditLANTest, PagesStandRightOfTheTabsWithTheirFramesInside) {
  Offer({eltIP, eltSubnet, eltGateway, eltPorts});
  Show({[&] {
    const QTabBar *bar = lan->PageControl()->tabBar();
    // The rectangles are all mapped into the form's coordinates, since the tab bar, page and frame
    // each have their own origin and could not be compared otherwise.
    const QRect tabs(bar->mapTo(lan, QPoint()), bar->size());
    for (int tab : {eltIP, eltSubnet, eltGateway, eltPorts}) {
      SCOPED_TRACE(tab);
      lan->SetActiveTab(TEditLANTab(tab));
      const QImage drawn = lan->grab().toImage();
      const QWidget *page = lan->PageControl()->widget(tab);
      const QRect pageRect(page->mapTo(lan, QPoint()), page->size());
      EXPECT_GE(pageRect.left(), tabs.right()) << "the page right of the tabs";
      const TobFrame *frame = lan->FrameOf(tab);
      const QRect frameRect(frame->mapTo(lan, QPoint()), frame->size());
      EXPECT_TRUE(pageRect.contains(frameRect)) << "the frame inside its page";
      // Under the last tab the form shows through: no page drawn there.
      const QRect last = bar->tabRect(eltPorts).translated(tabs.topLeft());
      // A pixel near the form's lower left corner serves as the background colour. The area below
      // the last tab is then sampled every 7 pixels, with a margin of 4 to stay clear of borders.
      const QRgb ground = drawn.pixel(2, drawn.height() - 2);
      const int bottom = lan->PageControl()->mapTo(lan, QPoint(0, lan->PageControl()->height())).y();
      for (int y = last.bottom() + 4; y < bottom - 4; y += 7)
        for (int x = tabs.left() + 4; x < tabs.right() - 4; x += 7)
          ASSERT_EQ(drawn.pixel(x, y), ground) << x << "," << y;
      // Frame edges drawn in the form: its far corner is on the picture, not cut off.
      EXPECT_TRUE(QRect(QPoint(), lan->size()).contains(frameRect));
    }
    // The address numbers in the form's font: their digits as tall as that font draws them.
    lan->SetActiveTab(eltIP);
    lan->SetIPAddress("192.168.0.10");
    const int capHeight = QFontMetrics(lan->font()).capHeight();
    for (int i = 0; i < 4; ++i) {
      const QImage label = lan->EditLANIP()->LblIP(i)->grab().toImage();
      const QRgb ground = label.pixel(0, 0);
      // The start values are inverted so that the first drawn pixel replaces both. A label with
      // nothing drawn keeps them and gives a negative height, which fails the check below.
      int top = label.height(), bottom = -1;
      for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
          if (label.pixel(x, y) != ground) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      // One pixel less than the font's capital height is accepted; a label drawn in a clearly
      // smaller font fails.
      EXPECT_GE(bottom - top + 1, capHeight - 1) << "LblIP" << i + 1;
    }
  }});
}

TEST_F(EditLANTest, TheConsoleAddressBoxSaysWhetherThereIsALink) {
  Hub()->Setup()->SetIPAddress("127.0.7.9");
  Show({[&] {
    // The clock moves by the same 75 ms that the timer call reports, so the two agree when the box
    // is refreshed.
    clock.Advance(75);
    lan->OnExternalTimerUpdate(nullptr, 75);
    QString expected = "IP: 127.0.7.9";
    // Whether the second line appears depends on the machine running the test, so the expected
    // text is built from GetLocalIP. The address itself comes from the setup value set above.
    if (GetLocalIP() == "127.0.0.1")
      expected += "\r\nNo LAN connection";
    EXPECT_EQ(lan->EditLANIP()->LblLocalIP()->Caption(), expected);
  }});
}

TEST_F(EditLANTest, DefaultButtonsAskFirst) {
  Offer({eltIP, eltPorts});
  lan->SetIPAddress("10.0.0.1");
  lan->SetRemotePort(99);
  // A click on a Default button brings up the question box, so the answer belongs in the step
  // after the click. Escape means no and Return means yes.
  Show({[&] { Click(lan->EditLANIP()->BtnDefault()); },
        [&] {
          ASSERT_NE(Box(), nullptr);
          EXPECT_EQ(Box()->Lbl()->Caption(), "Are you sure ?");
          Key(Qt::Key_Escape);
        },
        [&] {
          EXPECT_EQ(lan->GetIPAddress(), "10.0.0.1") << "No keeps the address";
          Click(lan->EditLANIP()->BtnDefault());
        },
        [&] { Key(Qt::Key_Return); },
        [&] {
          EXPECT_EQ(lan->GetIPAddress(), "192.168.0.10");
          lan->SetActiveTab(eltPorts);
          Click(lan->EditLANPort()->BtnDefaultRemotePort());
        },
        [&] { Key(Qt::Key_Return); },
        [&] {
          EXPECT_EQ(lan->GetRemotePort(), 10500);
          // A default that is no address: the button does nothing, asks nothing.
          lan->EditLANIP()->SetDefaultIP("not an address");
          lan->SetActiveTab(eltIP);
          lan->SetIPAddress("10.0.0.1");
          Click(lan->EditLANIP()->BtnDefault());
          EXPECT_EQ(host->ActiveForm(), lan);
          EXPECT_EQ(lan->GetIPAddress(), "10.0.0.1");
        }});
}

TEST_F(EditLANTest, CancelNeverAsks) {
  lan->SetIPAddress("10.0.0.1");
  Tick();
  // No step answers a box, since Escape ends the editor at once even after a change. The editor
  // does not restore the old address, so a caller has to check for mrCancel before using it.
  EXPECT_EQ(RunModal(lan, {[&] {
              lan->SetIPAddress("10.0.0.2");
              Key(Qt::Key_Escape);
            }}),
            mrCancel);
  EXPECT_EQ(lan->GetIPAddress(), "10.0.0.2") << "the caller decides what to keep";
}

} // namespace
