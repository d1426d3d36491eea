// The store's values as the updater writes them: typed, overwritten in place, the rest of the file kept.
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::TRegistryType;

// One value to write or to expect; the refusal test uses the same rows with data that must not get
// in.
struct ValueCase {
  const char *key, *name;
  TRegistryType type;
  const char *data;
};

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray ReadAll(const QString &Name) {
  QFile f(Name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RegistryStore, WritesTypedValuesAndReadsThemBack) {
  QTemporaryDir dir;
  const QString store = dir.filePath("Registry.ini");
  QFile f(store);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The starting file has a comment, a value without a type and a blank line between sections, all
  // of which must survive the writes below.
  f.write("; kept\n[HKEY_USERS\\A]\nOne=untyped text\nTwo=REG_DWORD:7\n\n[HKEY_USERS\\B]\nThree=x\n");
  f.close();
  // Key and name are found whatever their case. The section line keeps its spelling, but the value
  // line is rewritten with the name as given, so "Two" becomes "two".
  ASSERT_TRUE(platform::WriteRegistryValue(store, "hkey_users\\a", "two", TRegistryType::rtDWord, "255"));
  // A new value goes after the last one of its section, before the blank line that separates it
  // from the next.
  ASSERT_TRUE(platform::WriteRegistryValue(store, "HKEY_USERS\\A", "Four", TRegistryType::rtExpandString, "%X%\\y"));
  // A key not yet in the file becomes a new section at the end. The colons in the data also check
  // that only the first one after the type separates: "REG_SZ:a:b:c" must read back as "a:b:c".
  ASSERT_TRUE(platform::WriteRegistryValue(store, "HKEY_USERS\\C\\D", "Five", TRegistryType::rtString, "a:b:c"));
  EXPECT_EQ(ReadAll(store), "; kept\n[HKEY_USERS\\A]\nOne=untyped text\ntwo=REG_DWORD:255\nFour=REG_EXPAND_SZ:%X%\\y\n\n"
                            "[HKEY_USERS\\B]\nThree=x\n\n[HKEY_USERS\\C\\D]\nFive=REG_SZ:a:b:c\n");
  // A line without a type prefix reads as a plain string, and "Two" still finds the line now
  // spelled "two".
  const ValueCase cases[] = {{"HKEY_USERS\\A", "One", TRegistryType::rtString, "untyped text"},
                     {"HKEY_USERS\\A", "Two", TRegistryType::rtDWord, "255"},
                     {"HKEY_USERS\\A", "Four", TRegistryType::rtExpandString, "%X%\\y"},
                     {"HKEY_USERS\\C\\D", "Five", TRegistryType::rtString, "a:b:c"}};
  for (const ValueCase &c : cases) {
    TRegistryType type{};
    QString data;
    ASSERT_TRUE(platform::ReadRegistryValue(store, c.key, c.name, type, data)) << c.name;
    EXPECT_EQ(type, c.type) << c.name;
    EXPECT_EQ(data, c.data) << c.name;
    EXPECT_EQ(platform::ReadRegistryValue(store, c.key, c.name), c.data) << c.name;
  }
}

TEST(RegistryStore, RefusesWhatTheFileCannotHoldAndKeepsItUnchanged) {
  QTemporaryDir dir;
  const QString store = dir.filePath("Registry.ini");
  // The store starts with one good value, so a refused write that truncated or partly changed the
  // file would show in the byte comparison.
  ASSERT_TRUE(platform::WriteRegistryValue(store, "HKEY_USERS\\A", "One", TRegistryType::rtString, "1"));
  const QByteArray before = ReadAll(store);
  // A DWORD runs from 0 to 4294967295, so -1 and 4294967296 fall just outside. The other rows
  // would break the line format: a line break ends the value early, "=" ends the name, a leading
  // "[" looks like a section, and "]" closes the section name too soon.
  const ValueCase refused[] = {{"HKEY_USERS\\A", "One", TRegistryType::rtDWord, "-1"},
                       {"HKEY_USERS\\A", "One", TRegistryType::rtDWord, "4294967296"},
                       {"HKEY_USERS\\A", "One", TRegistryType::rtString, "two\nlines"},
                       {"HKEY_USERS\\A", "a=b", TRegistryType::rtString, "x"},
                       {"HKEY_USERS\\A", "", TRegistryType::rtString, "x"},
                       {"HKEY_USERS\\A", "[x", TRegistryType::rtString, "x"},
                       {"HKEY_USERS]\\A", "One", TRegistryType::rtString, "x"}};
  for (const ValueCase &c : refused) {
    EXPECT_FALSE(platform::WriteRegistryValue(store, c.key, c.name, c.type, c.data)) << c.name << " " << c.data;
    EXPECT_EQ(ReadAll(store), before);
  }
  // A folder in the place of the store cannot be written as a file, and that must come back as
  // false.
  ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.ini")));
  EXPECT_FALSE(platform::WriteRegistryValue(dir.filePath("folder.ini"), "HKEY_USERS\\A", "One", TRegistryType::rtString,
                                            "x"));
}

} // namespace
