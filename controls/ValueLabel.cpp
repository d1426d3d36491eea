/*
 * Gives a label its look by changing only the size of its current font and one colour of its
 * palette, and writes numbers in fixed-point form.
 */
#include "controls/ValueLabel.h"

#include "controls/widgets/Panels.h"

void StyleValueLabel(TGlyphLabel *Label, const QString &Initial) {
  Label->SetAlignment(Qt::AlignCenter);
  QFont f = Label->font();
  SetFontPointSize(f, 16);
  Label->setFont(f);
  QPalette pal = Label->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 128, 255));
  Label->setPalette(pal);
  Label->SetBevel(LineBevel(bvLowered));
  Label->SetCaption(Initial);
}

QString FormatDecimals(double X, int Decimals) { return QString::number(X, 'f', Decimals); }
