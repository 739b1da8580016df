#pragma once
// One text of the section/key store held in memory (FileIO describes the format), loaded from and saved
// to a file, with typed reads that fall back on a default. Section, key and value arguments are taken by
// their text form: texts as they stand, numbers in their shortest form with '.', bools "True"/"False".
//
//   Registry settings("/settings.txt", "SettingsTemplate", FILEIO_PATH::PERSISTENT_DATAPATH);
//   float volume = settings.GetValueFloat("SOUND", "volume", 0.8f);   // adds volume=0.8 when missing
//   settings.SetValue("SOUND", "mute", true);
//   settings.SaveFileInPersistentDataPath("/settings.txt");
//
// A typed read of a missing key writes the default into the text (in memory; the file changes when the
// registry is saved), where the read finds it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/EnumName.h"
#include "foundation/FILEIO_PATH.h"
#include "foundation/FileIO.h"
#include "foundation/TextForm.h"

class Registry final {
public:
    Registry() = default;
    // An empty `sourcePath` starts empty; otherwise the file is loaded from its place (created from the
    // text resource `referencePath` when missing; RESOURCES files are only read).
    Registry(std::string_view sourcePath, std::string_view referencePath, FILEIO_PATH pathFlag);

    // The text this registry holds; empty when there is none.
    const std::string& wholeString() const { return reg; }

    bool LoadFileInPersistentDataPath(std::string_view sourcePath, std::string_view referencePath);
    bool LoadFileInStreamingAssets(std::string_view sourcePath, std::string_view referencePath);
    bool LoadFileInResources(std::string_view sourcePath);

    bool SaveFile(std::string_view targetPath, FILEIO_PATH pathFlag) const;
    bool SaveFileInPersistentDataPath(std::string_view targetPath) const;
    bool SaveFileInStreamingAssets(std::string_view targetPath) const;
    bool SaveFileInResources(std::string_view targetPath) const;
    bool BackupFIle(std::string_view sourcePath) const;

    void SetValue(const TextForm& thisSection, const TextForm& thisKey, const TextForm& newValue);
    void AddSection(const TextForm& thisSection);
    void DelSection(const TextForm& thisSection, bool deletekeyValueOnly);
    void AddKeyValue(const TextForm& thisSection, const TextForm& thisKey, const TextForm& newValue);
    void DelKeyValue(const TextForm& thisSection, const TextForm& thisKey);
    bool SectionIsExist(const TextForm& thisSection) const;
    bool KeyIsExist(const TextForm& thisSection, const TextForm& thisKey) const;
    int GetCountKeyValuePair(const TextForm& thisSection) const;
    void ClearDataToNULL() { reg.clear(); }

    // Typed reads: a missing key is added with the default's text, then read back. A value that cannot
    // be read (or does not parse as the type) gives the default.
    std::string GetValue(const TextForm& thisSection, const TextForm& thisKey, std::string_view defaultValue);
    float GetValueFloat(const TextForm& thisSection, const TextForm& thisKey, float defaultValue);
    int GetValueInt(const TextForm& thisSection, const TextForm& thisKey, int defaultValue);
    // "True" and "False" in any letter case, else true only for "1".
    bool GetValueBool(const TextForm& thisSection, const TextForm& thisKey, bool defaultValue);
    template <class E>
    E GetValueEnum(const TextForm& thisSection, const TextForm& thisKey, E defaultValue,
                   std::type_identity_t<std::span<const EnumName<E>>> names) {
        std::string text;
        if (!Read(thisSection, thisKey, NameOfEnum(names, defaultValue), text)) return defaultValue;
        return FileIO::GetEnum<E>(names, text).value_or(defaultValue);
    }

    void GetValue(const TextForm& thisSection, const TextForm& thisKey, std::string& result,
                  std::string_view defaultValue);
    void GetValue(const TextForm& thisSection, const TextForm& thisKey, float& result, float defaultValue);
    void GetValue(const TextForm& thisSection, const TextForm& thisKey, int& result, int defaultValue);
    void GetValue(const TextForm& thisSection, const TextForm& thisKey, int64_t& result, int64_t defaultValue);
    void GetValue(const TextForm& thisSection, const TextForm& thisKey, double& result, int64_t defaultValue);
    void GetValue(const TextForm& thisSection, const TextForm& thisKey, bool& result, bool defaultValue);

private:
    // Adds the key with `defaultText` where the read looks for it (unless the text is empty), then reads
    // it; false when nothing could be read.
    bool Read(const TextForm& thisSection, const TextForm& thisKey, std::string_view defaultText, std::string& value);

    std::string reg;
};
