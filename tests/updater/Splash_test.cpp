// The updater's splash screen: its bars as drawn, and the alive bar's turn.
#include "updater/SplashScreen.h"

#include <QPixmap>

#include "tests/updater/UpdaterRig.h"

namespace {

using updater::TSplashScreen;

// Positions are reached by calling Step and AliveTimerTick directly, so the pixels checked do not
// depend on when the timer fires.
TEST(SplashScreen, DrawsThePictureAndBothBars) {
  TSplashScreen splash(updatertest::ReadAll(VEK36_UPDATER_ASSETS "/Splash_Background.png"));
  EXPECT_EQ(splash.geometry(), QRect(0, 0, 800, 480));
  EXPECT_EQ(splash.windowTitle(), "SplashScreen");
  EXPECT_EQ(splash.AliveTimer().Interval(), 25);
  EXPECT_TRUE(splash.AliveTimer().Enabled());
  EXPECT_EQ(splash.cursor().shape(), Qt::BlankCursor);
  ASSERT_FALSE(splash.ImgSplash()->Picture().isNull());
  // Eight steps of 5 take the main bar from 0 to 40.
  for (int i = 0; i < 8; ++i)
    splash.Step();
  EXPECT_EQ(splash.ProgressBar()->Position(), 40);
  for (int i = 0; i < 25; ++i)
    splash.AliveTimerTick();
  const QImage shot = splash.grab().toImage();
  if (const QString dir = qEnvironmentVariable("VEK36_SCREENSHOT_DIR"); !dir.isEmpty())
    shot.save(dir + "/updater-splash.png");
  // Equal within 8 in each channel, which leaves room for the rounding of the painted gradient.
  auto near = [](QColor A, QColor B) {
    return std::abs(A.red() - B.red()) <= 8 && std::abs(A.green() - B.green()) <= 8 && std::abs(A.blue() - B.blue()) <= 8;
  };
  // The main bar at 40 of 100: 160 of its 400 pixels filled, from F1CF46 towards DEDCD2.
  EXPECT_TRUE(near(shot.pixelColor(201, 382), QColor(0xF1, 0xCF, 0x46))) << shot.pixelColor(201, 382).name().toStdString();
  // The gradient's colour at the fraction T of the bar's width; T = 155/400 gives red 233, green
  // 212, blue 124.
  auto along = [](double T) {
    return QColor(int(0xF1 + (0xDE - 0xF1) * T), int(0xCF + (0xDC - 0xCF) * T), int(0x46 + (0xD2 - 0x46) * T));
  };
  // The bar starts at x = 200, so this is its pixel 155, still inside the 160 filled ones. The
  // division is by 400 because the gradient spans the whole bar, not the filled part.
  EXPECT_TRUE(near(shot.pixelColor(355, 382), along(155.0 / 400))) << shot.pixelColor(355, 382).name().toStdString();
  EXPECT_EQ(shot.pixelColor(365, 382), QColor(Qt::white));
  EXPECT_EQ(shot.pixelColor(590, 382), QColor(Qt::white));
  // The alive bar at 50: half of its 398 pixels.
  EXPECT_EQ(shot.pixelColor(201 + 10, 401), QColor(0xFF, 0xC8, 0x00));
  // Half of 398 is 199: pixel 190 is filled and pixel 210 shows the background.
  EXPECT_EQ(shot.pixelColor(201 + 190, 401), QColor(0xFF, 0xC8, 0x00));
  EXPECT_EQ(shot.pixelColor(201 + 210, 401), QColor(0xC0, 0xC0, 0xC0));
  // The picture around the bars.
  const QImage picture = splash.ImgSplash()->Picture();
  EXPECT_EQ(shot.pixelColor(10, 10), picture.pixelColor(10, 10));
}

TEST(SplashScreen, TheAliveBarTurnsAfterFiftyTicksAndABadPictureIsIgnored) {
  TSplashScreen splash("not a picture");
  EXPECT_TRUE(splash.ImgSplash()->Picture().isNull());
  // Fifty ticks of 2 reach 100 exactly; going back is left to the next tick, which also advances,
  // hence 2 and not 0.
  for (int i = 0; i < 50; ++i)
    splash.AliveTimerTick();
  EXPECT_EQ(splash.ProgressAlive()->Position(), 100);
  splash.AliveTimerTick();
  EXPECT_EQ(splash.ProgressAlive()->Position(), 2);
  // Thirty steps of 5 would make 150.
  for (int i = 0; i < 30; ++i)
    splash.Step();
  EXPECT_EQ(splash.ProgressBar()->Position(), 100) << "the bar stops at its maximum";
}

} // namespace
