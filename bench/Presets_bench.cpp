// Load and save of a screen's Presets.xml holding 64 memories filled with windows and logos, and of a
// whole screen folder (the device file and the ten list files) with those memories, each beside
// pugixml's own parse of the same bytes.
#include "links/MultiDriverFactory.h"
#include "model/Preset.h"
#include "model/Screen.h"
#include "platform/XmlDocument.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

namespace {

// 64 memories with every free element id in use.
void FillMemories(TobPresetList &list) {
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
}

struct PresetsFile {
  QTemporaryDir dir;
  QString path;
  QByteArray bytes;

  PresetsFile() {
    path = dir.filePath("Presets.xml");
    TobPresetList list(aptMemory, 64);
    FillMemories(list);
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

// The same load into a new list each time, as a screen's start does; building and freeing the list are
// not timed.
void BM_PresetsLoadFresh(benchmark::State &state) {
  PresetsFile &file = File();
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<TobPresetList>(aptMemory, 64);
    state.ResumeTiming();
    const bool ok = list->LoadFromFile(file.path);
    benchmark::DoNotOptimize(ok);
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file.bytes.size());
}
BENCHMARK(BM_PresetsLoadFresh)->Unit(benchmark::kMillisecond);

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

// The two halves of that figure: the document built, and a built document written to bytes.
std::unique_ptr<TobPresetList> ReadMemories() {
  auto list = std::make_unique<TobPresetList>(aptMemory, 64);
  list->LoadFromFile(File().path);
  return list;
}

void BM_PresetsWriteDocument(benchmark::State &state) {
  const auto list = ReadMemories();
  for (auto _ : state) {
    platform::XmlDocument document;
    list->WriteDocument(document);
    benchmark::DoNotOptimize(document.DocumentElement().Raw().internal_object());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * File().bytes.size());
}
BENCHMARK(BM_PresetsWriteDocument)->Unit(benchmark::kMillisecond);

void BM_PresetsDocumentToData(benchmark::State &state) {
  platform::XmlDocument document;
  ReadMemories()->WriteDocument(document);
  for (auto _ : state) {
    const QByteArray bytes = document.SaveToData();
    benchmark::DoNotOptimize(bytes.size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * File().bytes.size());
}
BENCHMARK(BM_PresetsDocumentToData)->Unit(benchmark::kMillisecond);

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

// A family whose device file lists four switchers, as a real family's small Devices.xml does.
class BenchFamily : public TFamilyMultiDriver {
public:
  bool LoadFromFile(const QString &FileName) override {
    platform::XmlDocument doc;
    return doc.LoadFromFile(FileName) && doc.DocumentElement().Name() == "VEK";
  }
  bool SaveToFile(const QString &FileName) override {
    platform::XmlDocument doc;
    platform::XmlNode list = doc.CreateDocumentElement("VEK").AppendChild("Devices");
    for (int i = 0; i < 4; ++i) {
      platform::XmlNode item = list.AppendChild(QStringLiteral("Item%1").arg(i));
      item.SetChildText("Name", QStringLiteral("Switcher %1").arg(i + 1));
      item.SetChildText("IP", QStringLiteral("127.0.0.%1").arg(i + 1));
    }
    return doc.SaveToFile(FileName);
  }
};

struct ScreenFolder {
  QTemporaryDir dir;
  std::vector<QByteArray> files;
  qsizetype bytes = 0;

  ScreenFolder() {
    TMultiDriverFactory::Instance().Register(
        astRyn2, [](const QString &, TLogCommander *) { return std::unique_ptr<TFamilyMultiDriver>(new BenchFamily); });
    TobScreen screen;
    FillMemories(*screen.presetsMemory());
    for (int i = 0; i < screen.liveSources()->Count(); ++i)
      screen.liveSources()->GetItem(i)->SetKeyingType(i % 2 ? asktLuma : asktNone);
    screen.SaveScreen(dir.path(), 0);
    const QDir folder(dir.path() + "/Screen0");
    for (const QString &name : folder.entryList(QDir::Files)) {
      QFile f(folder.filePath(name));
      if (f.open(QIODevice::ReadOnly))
        files.push_back(f.readAll());
      bytes += files.back().size();
    }
  }
};

ScreenFolder &Folder() {
  static ScreenFolder folder;
  return folder;
}

void BM_ScreenLoad(benchmark::State &state) {
  ScreenFolder &folder = Folder();
  TobScreen screen;
  for (auto _ : state) {
    const bool ok = screen.LoadScreen(folder.dir.path(), 0);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * folder.bytes);
  state.counters["files"] = double(folder.files.size());
}
BENCHMARK(BM_ScreenLoad)->Unit(benchmark::kMillisecond);

void BM_ScreenSave(benchmark::State &state) {
  ScreenFolder &folder = Folder();
  TobScreen screen;
  screen.LoadScreen(folder.dir.path(), 0);
  for (auto _ : state) {
    const bool ok = screen.SaveScreen(folder.dir.path(), 1);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * folder.bytes);
}
BENCHMARK(BM_ScreenSave)->Unit(benchmark::kMillisecond);

// The parser alone on the eleven files' bytes.
void BM_ScreenPugixmlParse(benchmark::State &state) {
  ScreenFolder &folder = Folder();
  for (auto _ : state) {
    for (const QByteArray &bytes : folder.files) {
      pugi::xml_document doc;
      const pugi::xml_parse_result result =
          doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
      benchmark::DoNotOptimize(result.status);
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * folder.bytes);
}
BENCHMARK(BM_ScreenPugixmlParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
