// Load and save of a screen's Presets.xml holding 64 memories filled with windows and logos, beside
// pugixml's own parse of the same file.
#include "model/Preset.h"

#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

namespace {

struct PresetsFile {
  QTemporaryDir dir;
  QString path;
  QByteArray bytes;

  PresetsFile() {
    path = dir.filePath("Presets.xml");
    TobPresetList list(aptMemory, 64);
    for (int i = 0; i < 64; ++i) {
      TobPreset *p = list.GetItem(i);
      p->SetAudioOut1Source(i % 4);
      p->SetDuration(uint32_t(i * 10));
      p->SetUserFilled(true);
      p->BackgroundLiveList()->GetItem(0)->sourceIndex = i % 8;
      p->BackgroundFrameList()->GetItem(1)->sourceIndex = i % 3;
      // Every free element id in use: 88 windows and 8 logos.
      for (int k = 0; k < 88; ++k) {
        TobElement *e = p->AddElement(aetPip, k % 2);
        e->position = {k * 7, k * 5};
        e->size = {320 + k, 180 + k};
        e->sourceIndex = k % 12;
        e->transitionIn = {aeteSlide, aetdLeft, 25};
        e->border = {aebtShadow, {4, 4}, 10, 0x00FF00, aebpBottomRight};
      }
      for (int k = 0; k < 8; ++k)
        p->AddElement(aetLogo, 0)->position = {k, k};
    }
    list.SaveToFile(path);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
      bytes = f.readAll();
  }
};

PresetsFile &File() {
  static PresetsFile file;
  return file;
}

void BM_PresetsLoad(benchmark::State &state) {
  PresetsFile &file = File();
  TobPresetList list(aptMemory, 64);
  for (auto _ : state) {
    const bool ok = list.LoadFromFile(file.path);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
  state.counters["elements"] = double(list.GetItem(63)->PIPList()->Count() + list.GetItem(63)->LogoList()->Count());
}
BENCHMARK(BM_PresetsLoad)->Unit(benchmark::kMillisecond);

void BM_PresetsSave(benchmark::State &state) {
  PresetsFile &file = File();
  TobPresetList list(aptMemory, 64);
  list.LoadFromFile(file.path);
  const QString target = file.dir.filePath("Saved.xml");
  for (auto _ : state) {
    const bool ok = list.SaveToFile(target);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PresetsSave)->Unit(benchmark::kMillisecond);

// The same save without the file: the document built and written to bytes, so that the figure holds no
// fsync and no rename.
void BM_PresetsSaveToData(benchmark::State &state) {
  PresetsFile &file = File();
  TobPresetList list(aptMemory, 64);
  list.LoadFromFile(file.path);
  for (auto _ : state) {
    platform::XmlDocument document;
    list.WriteDocument(document);
    const QByteArray bytes = document.SaveToData();
    benchmark::DoNotOptimize(bytes.size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PresetsSaveToData)->Unit(benchmark::kMillisecond);

// The parser alone, on the same bytes: what the list reading adds on top of it.
void BM_PugixmlParse(benchmark::State &state) {
  PresetsFile &file = File();
  for (auto _ : state) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(file.bytes.constData(), size_t(file.bytes.size()), pugi::parse_default, pugi::encoding_utf8);
    benchmark::DoNotOptimize(result.status);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
