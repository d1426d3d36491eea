/*
 * Decides what the output frame may show, working on a snapshot of the situation and touching no
 * widget. Plan first finds the offered rows of each list, then settles the selections, then sets
 * enabling and visibility by family and output, and narrows visibility to the current page at the
 * end. The ReferenceValid callback is its one link to the devices. CoderLights later turns the
 * resulting visible and enabled flags into key lights.
 */
#include "dialogs/OutputConfigRules.h"

#include "dialogs/OfferedRows.h"
#include "model/VEKCapabilities.h"

namespace {

// The page each editor stands on.
constexpr TOutputConfigMode kPageOf[OutputControlCount] = {
    ocmNone,     ocmNone,     ocmNone,     ocmNone,     ocmNone,     ocmNone,     // buttons: every page
    ocmFormat,   ocmFormat,   ocmFormat,   ocmFormat,   ocmFormat,   ocmFormat,   // format .. pattern
    ocmType,     ocmType,                                                          // signal types
    ocmAdjust,   ocmAdjust,   ocmAdjust,                                           // gamma, filters
    ocmPosition, ocmPosition,                                                      // positions
    ocmSize,     ocmSize,     ocmSize,                                             // overscan, sizes
    ocmBGColor,  ocmBGColor,  ocmBGColor,  ocmBGColor,                             // swatch, levels
};

// Entry i answers for enum value i, which is also row i of the list. With three values of which
// only the second is offered, the result is false, true, false.
template <class E, class F> std::vector<bool> Rows(F Offered) {
  std::vector<bool> rows;
  for (int i = 0; i < VEKCount<E>(); ++i)
    rows.push_back(Offered(E(i)));
  return rows;
}

} // namespace

// Decides where Plan shows the flicker filter; a format not named here hides it.
bool TOutputConfigRules::Interlaced(TVEKOutputFormat Format) {
  return Format == aofSDTV_PAL || Format == aofSDTV_NTSC || Format == aofHDTV_1035i || Format == aofHDTV_1080i ||
         Format == aofHDTV_1080sF;
}

TOutputConfigPlan TOutputConfigRules::Plan(const TOutputConfigState &S) {
  TOutputConfigPlan plan;
  const bool ryn2 = S.Family == astRyn2;
  const bool recording = S.Output == aoRecording;
  const bool preview = S.Output == aoPreview;
  const bool sebPreview = S.Mode == asmSEB && preview;

  plan.Offered[olFormat] = Rows<TVEKOutputFormat>([&](auto f) { return VEKOutputFormatOffered(S.Family, S.Output, f); });
  // Without a callback no reference is offered at all.
  plan.Offered[olReference] =
      Rows<TVEKOutputReference>([&](auto r) { return S.ReferenceValid && S.ReferenceValid(r); });
  plan.Offered[olRate] = Rows<TVEKOutputRate>([&](auto r) { return VEKOutputRateOffered(S.Format, r); });
  // On the recording output of the other families YUV is the single choice, whatever the format.
  if (!ryn2 && recording) {
    plan.Offered[olSigTypeAnalog] = Rows<TVEKOutputSignalTypeAnalog>([](auto t) { return t == aostaYUV; });
    plan.Offered[olSigTypeDigital] = Rows<TVEKOutputSignalTypeDigital>([](auto t) { return t == aostdYUV; });
  } else {
    plan.Offered[olSigTypeAnalog] = Rows<TVEKOutputSignalTypeAnalog>(
        [&](auto t) { return VEKOutputSignalTypeAnalogOffered(S.Family, S.Format, t); });
    plan.Offered[olSigTypeDigital] = Rows<TVEKOutputSignalTypeDigital>(
        [&](auto t) { return VEKOutputSignalTypeDigitalOffered(S.Family, S.Format, t); });
  }
  plan.Offered[olPattern] = Rows<TVEKOutputPattern>([&](auto p) {
    switch (p) {
    case aopBurst:
      return ryn2 || !recording;
    case aopCentering:
      return !recording;
    case aopCovering:
      // A Ryn2 mixer needs two devices for this pattern, while in asmSEB mode the number does not
      // matter.
      return ryn2 ? !recording && (S.Mode == asmSEB || (S.Mode == asmMixer && S.NbDevices >= 2))
                  : S.Family == astKaleon;
    default:
      return true;
    }
  });
  for (int l = 0; l < OutputListCount; ++l)
    plan.Rows[size_t(l)] = SettledRow(plan.Offered[size_t(l)], S.Rows[size_t(l)], -1);

  plan.Enabled.fill(true);
  plan.Visible.fill(true);
  auto enable = [&](std::initializer_list<TOutputControl> Controls, bool Value) {
    for (TOutputControl c : Controls)
      plan.Enabled[c] = Value;
  };
  // Reads the settled row and not the incoming one, so the choice between rate and factor matches
  // what the list will show.
  const bool referenceInternal = plan.Rows[olReference] == aorInternal;
  if (ryn2) {
    enable({ocBtnPosition, ocBtnSize}, false);
    enable({ocBtnBGColor}, recording);
    enable({ocFormat, ocRate, ocReference, ocReferenceFactor}, !preview);
    enable({ocRedLevel, ocGreenLevel, ocBlueLevel}, recording);
    plan.Visible[ocPattern] = !sebPreview;
    plan.Visible[ocSharpnessFilter] = false;
  } else {
    enable({ocBtnPosition, ocBtnSize}, recording);
    enable({ocBtnBGColor}, !recording);
    enable({ocFormat, ocRate}, !sebPreview);
    enable({ocReference, ocReferenceFactor}, !recording && !sebPreview);
    enable({ocRedLevel, ocGreenLevel, ocBlueLevel}, !sebPreview);
    plan.Visible[ocDetectHDCP] = !recording;
    plan.Visible[ocSharpnessFilter] = recording;
  }
  plan.Visible[ocRate] = referenceInternal;
  plan.Visible[ocReferenceFactor] = !referenceInternal;
  plan.Visible[ocFlickerFilter] = Interlaced(S.Format);

  for (int b = ocBtnFormat; b <= ocBtnSize; ++b)
    plan.Pressed[size_t(b)] = S.Page == TOutputConfigMode(ocmFormat + b);
  // Comes last and only narrows: run earlier, assignments such as the one for the rate would bring
  // controls back on foreign pages.
  for (int c = 0; c < OutputControlCount; ++c)
    if (kPageOf[c] != ocmNone)
      plan.Visible[size_t(c)] = plan.Visible[size_t(c)] && S.Page == kPageOf[c];
  return plan;
}

// Slot 0 stays dark. Levels must also be enabled, since Plan can show them disabled; it never
// disables the other coders, so being visible is enough for those. On the colour page of a
// disabled preview all four are false.
std::array<bool, 4> TOutputConfigRules::CoderLights(const std::array<bool, OutputControlCount> &V,
                                                     const std::array<bool, OutputControlCount> &E) {
  return {false, V[ocGamma] || (V[ocRedLevel] && E[ocRedLevel]),
          V[ocFlickerFilter] || V[ocHorizontalPosition] || V[ocHorizontalSize] || (V[ocGreenLevel] && E[ocGreenLevel]),
          V[ocSharpnessFilter] || V[ocVerticalPosition] || V[ocVerticalSize] || (V[ocBlueLevel] && E[ocBlueLevel])};
}
