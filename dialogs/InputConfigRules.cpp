/*
 * Decides, from a snapshot of one input and its switchers, what the input frame shows, without
 * touching a widget, the model or a driver. Plan works in steps that build on each other: rows on
 * offer, settled selections, enabled controls, the page that can really be shown, and then pressed
 * buttons and visible editors for that page. Two smaller functions settle which router outputs an
 * input may take.
 */
#include "dialogs/InputConfigRules.h"

#include "dialogs/OfferedRows.h"
#include "model/VEKCapabilities.h"

namespace {

// Asks about each enum value in ordinal order, so flag i belongs to list row i.
template <class E> std::vector<bool> Rows(const std::function<bool(E)> &Offered) {
  std::vector<bool> rows;
  for (int i = 0; i < VEKCount<E>(); ++i)
    rows.push_back(Offered(E(i)));
  return rows;
}

} // namespace

TInputConfigPlan TInputConfigRules::Plan(const TInputConfigState &S) {
  TInputConfigPlan p;
  p.Offered[ilPlug] = Rows<TVEKInputPlug>([&](TVEKInputPlug v) { return VEKInputPlugOffered(S.Family, S.Input, v); });
  p.Offered[ilSignalType] =
      Rows<TVEKInputSignalType>([&](TVEKInputSignalType v) { return VEKInputSignalTypeOffered(S.Plug, v); });
  p.Offered[ilSyncGroup] = Rows<TVEKInputSyncGroup>(
      [&](TVEKInputSyncGroup v) { return VEKInputSyncGroupOffered(S.Family, S.Input, v); });
  p.Offered[ilEDIDFormat] =
      Rows<TVEKEDIDFormat>([&](TVEKEDIDFormat v) { return VEKEDIDFormatOffered(S.Family, v); });
  p.Offered[ilEDIDRate] =
      Rows<TVEKEDIDRate>([&](TVEKEDIDRate v) { return VEKEDIDRateOffered(S.Family, S.EDIDFormat, v); });
  // Row 0, "None", is offered in any case, so audio input n from 0 lands on row n + 1: the answer
  // for 2 decides row 3. An empty AudioInputValid is tested first, since calling it would throw.
  std::vector<bool> audio{true};
  for (int n = 0; n < VEKCapabilityInputCount; ++n)
    audio.push_back(S.AudioInputValid && S.AudioInputValid(n));
  p.Offered[ilAudioValue] = audio;
  for (int l = 0; l < InputListCount; ++l)
    p.Rows[size_t(l)] = SettledRow(p.Offered[size_t(l)], S.Rows[size_t(l)], l == ilAudioValue ? 0 : -1);

  const bool ryn2 = S.Family == astRyn2;
  p.Enabled.fill(true);
  p.Enabled[icSignalStandard] = false;
  p.Enabled[icBtnEDID] = S.EDIDEnabled;
  p.Enabled[icPlug] = ryn2;
  p.Enabled[icBtnAudio] = !ryn2 && S.AudioOption;

  p.Page = S.Page;
  // Must follow the enabling above. A page whose button is disabled gives way to the type page:
  // asking for audio on family astRyn2 yields icmType.
  if ((p.Page == icmEDID && !p.Enabled[icBtnEDID]) || (p.Page == icmAudio && !p.Enabled[icBtnAudio]))
    p.Page = icmType;
  for (int b = 0; b < 4; ++b)
    p.Pressed[size_t(b)] = p.Page == TInputConfigMode(icmType + b);

  const bool type = p.Page == icmType, edid = p.Page == icmEDID;
  p.Visible[icBtnType] = p.Visible[icBtnEDID] = p.Visible[icBtnAudio] = p.Visible[icBtnMatrix] = true;
  p.Visible[icPlug] = p.Visible[icSignalType] = p.Visible[icSyncGroup] = type;
  p.Visible[icSignalStandard] = type && (S.SignalType == aistSDTV_Composite || S.SignalType == aistSDTV_YC);
  p.Visible[icHSyncLoad] = type && S.Plug == aipAnalog;
  p.Visible[icDetectHDCP] = type && S.Plug == aipDVI;
  p.Visible[icEDIDFormat] = edid;
  p.Visible[icEDIDRate] = edid && S.EDIDFormat != aefCustom;
  p.Visible[icAudioValue] = p.Page == icmAudio;
  p.Visible[icMatrixSelect] = p.Visible[icMatrixOutput] = p.Page == icmMatrix;
  return p;
}

TMatrixOutputRows TInputConfigRules::MatrixOutputRows(int Count, int Output, const std::function<bool(int)> &Used) {
  TMatrixOutputRows r;
  r.Offered.push_back(true);
  for (int k = 1; k <= Count; ++k) {
    // The input's own output stays on offer without asking Used. With 4 outputs, own output 2, and
    // 2 and 3 in use, rows 0, 1, 2 and 4 are offered and Row is 2. An own output outside 1 to
    // Count leaves Row at 0.
    const bool own = k == Output;
    if (own)
      r.Row = k;
    r.Offered.push_back(own || !Used(k));
  }
  return r;
}

int TInputConfigRules::OutputOnNewRouter(int Output, int Count, bool UsedThere) {
  // With 4 outputs, a free 3 stays 3, while 5, a used 3 or -1 gives -1.
  return Output >= 1 && Output <= Count && !UsedThere ? Output : -1;
}
