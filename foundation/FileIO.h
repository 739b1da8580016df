#pragma once
// The section/key text store: small settings files made of named sections of key/value lines, edited as
// whole strings in memory and read from or written to files in three places. The game itself keeps its
// state in the preference store; this store comes with the game as a component of its own, and Registry
// is its one user.
//
//   \n#SOUND\nvolume=0.8\nmute=False\n\n#GRAPHICS\nquality=2\n
//
// - A section begins at "#"; the rest of the line is its name (white space around it ignored). Text
//   before the first "#" belongs to no section and is kept.
// - Entries are key, separator, value. Read: "=", a tab or tab-colon-tab; written: "=". Lines end in
//   "\n" or "\r\n" when read; the store writes "\n". Blank lines may stand anywhere.
// - GetValue and SetValue match section names and keys ignoring letter case, every other operation
//   matches them to the letter; only the first section of a name is searched.
// - Keys and values never hold "#", "=", a tab or a line end, section names never "#" or a line end, and
//   no value is empty: the writers refuse such arguments (logged, nothing changed), since they would
//   change the structure of the file.
//
// Files (all relative to their place, given a leading "/"): PERSISTENT_DATAPATH files live in the
// player's folder + "/" + the application identifier and are always enciphered (AES-256-CBC, Base64);
// STREAMING_ASSETS files in the shipped data, enciphered only with `useEncrypt`; RESOURCES files are the
// plain text resources. A path never leaves its place's folder. A persistent file has a backup at
// "/bak" + path + ".bak". A file that is Base64 but does not decipher under this build's keys is never
// used as text nor copied over its backup; it is restored from a sound backup when there is one, and a
// backup that these keys cannot open is never replaced. A file that is no Base64 at all (written by hand)
// is read as the plain text it is.
//
// Every operation logs its failures and leaves the caller's text and the files as they were; nothing
// throws. Main thread only. Log lines that begin with "[FileIO]" carry no log prefix.
#include <array>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/CsvValue.h"
#include "foundation/EnumName.h"
#include "foundation/FILEIO_PATH.h"
#include "foundation/FILEIO_SETTINGS.h"

class SectionText;

class FileIO final {
public:
    FileIO() = delete;

    // The folders of the three places.
    struct FilePath {
        std::string dataPath;             // the folder that holds Resources/ (RESOURCES files are written below it)
        std::string persistentDataPath;   // the player's folder + "/" + the application identifier
        std::string streamingAssetsPath;  // the shipped data
    };
    static FilePath Application();

    // Settings, fixed when the store is first used (tests may switch the three flags).
    static inline bool useEncrypt = FILEIO_SETTINGS::useEncrypt;
    static inline bool useAutoAddingMode = true;  // SetValue of a missing key adds it
    static inline bool useRecoveryMode = FILEIO_SETTINGS::useRecoveryMode;
    static constexpr std::array<std::string_view, 9> SupportExtensions{".txt", ".html", ".htm", ".xml", ".bytes",
                                                                       ".json", ".csv", ".yaml", ".fnt"};
    static constexpr auto RecoveryModeCheck = FILEIO_SETTINGS::RecoveryModeCheck;
    static constexpr auto LineFeedSeperator = FILEIO_SETTINGS::LineFeedSeperator;
    static constexpr std::array<std::string_view, 1> SectionSeperator{"#"};
    static constexpr std::array<std::string_view, 3> KeyValueSeperator{"=", "\t", "\t:\t"};
    static constexpr std::string_view NOT_FOUND_KEY = "not found key";
    // The CSV readers cut as the game's CSV reader does (CSVReader::SplitLines and SplitFields).
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr std::array<char, 1> TRIM_CHARS{'"'};

    // The cipher key (KEY_2, 32 characters) and vector (KEY_1, 16 characters) of this run. They come from
    // the build settings; tests and tools hand over their own. Never logged.
    static void UseKeys(std::string key2, std::string key1);

    // --- Text operations on a whole string. The in-place forms take it by reference and replace it; the
    // forms that take a view return the new text.
    static bool GetValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey,
                         std::string& newValue);  // newValue set only on success
    static std::string GetValue(std::string_view wholeString, std::string_view thisSection,
                                std::string_view thisKey);  // the value or NOT_FOUND_KEY

    static void SetValue(std::string& wholeString, std::string_view thisSection, std::string_view thisKey,
                         std::string_view newValue);
    static std::string SetValue(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey,
                                std::string_view newValue);

    static void AddSection(std::string& wholeString, std::string_view thisSection);
    static std::string AddSection(std::string_view wholeString, std::string_view thisSection);
    static void DelSection(std::string& wholeString, std::string_view thisSection, bool deleteKeyValueOnly);
    static std::string DelSection(std::string_view wholeString, std::string_view thisSection);  // the whole section

    static void AddKeyValue(std::string& wholeString, std::string_view thisSection, std::string_view thisKey,
                            std::string_view newValue);
    static std::string AddKeyValue(std::string_view wholeString, std::string_view thisSection,
                                   std::string_view thisKey, std::string_view newValue);
    static void DelKeyValue(std::string& wholeString, std::string_view thisSection, std::string_view thisKey);
    static std::string DelKeyValue(std::string_view wholeString, std::string_view thisSection,
                                   std::string_view thisKey);

    static bool SectionIsExist(std::string_view wholeString, std::string_view thisSection);
    static bool KeyIsExist(std::string_view wholeString, std::string_view thisSection, std::string_view thisKey);
    static int GetCountKeyValuePair(std::string_view wholeString, std::string_view thisSection);

    // The value of the enumeration named `value` in the table `toType`.
    template <class E>
    static std::optional<E> GetEnum(std::type_identity_t<std::span<const EnumName<E>>> toType,
                                    std::string_view value) {
        return EnumByName(toType, value);
    }

    // `column` is a header line of names; every line of `source` whose first field is not empty is a
    // row (fields unquoted; "\n" written as backslash + n becomes a line break; numbers become numbers).
    static CsvRows CSVRead(std::string_view column, std::string_view source);
    static std::optional<CsvRow> CSVReadOneLine(std::string_view column, std::string_view source);

    // --- Files.
    // Reads a file into `wholeString`; a missing file is created from the text resource `referencePath`,
    // a persistent file that does not decipher is restored from its backup. False when nothing could be
    // read: `wholeString` then stays as it was.
    static bool LoadFile(std::string& wholeString, std::string_view sourcePath, std::string_view referencePath,
                         FILEIO_PATH pathFlag);
    // Writes `wholeString` to a file, replacing it (through a temporary file). False, with nothing
    // written, when the text could not be enciphered or the file not written.
    static bool SaveFile(std::string_view wholeString, std::string_view targetPath, FILEIO_PATH pathFlag);
    // Copies a persistent file to its backup; a file that cannot be read (or, with recovery, fails its
    // check entry) is restored from a sound backup instead.
    static bool BackupFile(std::string_view sourcePath);
    static void DeleteFile(std::string_view targetPath, FILEIO_PATH pathFlag);
    // Creates the folder that will hold the file `targetPath`.
    static void AnalyzeFolder(std::string_view targetPath, FILEIO_PATH pathflag);
    static std::optional<std::string> ReadFromResources(std::string_view referencePath);

    // Without `useEncrypt` and without forcing, the text comes back unchanged; a failure is logged and
    // gives back the input (the store's own files use the outcomes below instead).
    static std::string EncryptString(std::string_view ClearText, bool forceEncrypt);
    static std::string DecryptString(std::string_view EncryptedText, bool forceDecrypt);

    static bool IsNullOrWhiteSpace(std::string_view value);

private:
    friend class Registry;

    // The returning forms: the in-place edit done on a copy.
    template <class Edit>
    static std::string Edited(std::string_view wholeString, Edit edit) {
        std::string text(wholeString);
        edit(text);
        return text;
    }

    struct CipherKeys {
        std::string KEY_2;  // the 256-bit key
        std::string KEY_1;  // the 128-bit vector
    };
    static CipherKeys& Keys();

    // A file of the store: its path as the caller named it ("/save/data.txt") and where it lies.
    struct StoreFile {
        std::string path;
        std::string fullPath;
    };
    struct StoredText {
        bool ok = false;
        std::string text;
        std::string error;
    };

    // The cipher work of EncryptString and DecryptString with the outcome kept. Decrypt hands back text
    // that is no Base64 as it stands (a file written by hand), with the reason logged.
    static bool Encrypt(std::string_view clearText, bool force, std::string& out, std::string& error);
    static StoredText Decrypt(std::string_view text, bool force);

    // Whether a text breaks the file's structure as a section name, or as a key or value.
    static bool BreaksSection(std::string_view name);
    static bool BreaksEntry(std::string_view text);
    // The argument checks of the writers: logs the first fault ("[FileIO] SetValue : thisKey is empty (...)")
    // and answers true when the call must change nothing.
    static bool RefusesEntry(std::string_view operation, std::string_view thisSection, std::string_view thisKey,
                             std::string_view newValue);

    // Adds the key where GetValue and SetValue look for it: into the first section whose name matches
    // ignoring case, or a new section. Nothing when such a key is there already.
    static void AddKeyValueWhereFound(std::string& wholeString, std::string_view thisSection,
                                      std::string_view thisKey, std::string_view newValue);
    // Appends an entry to section `index` of `text`.
    static void AppendEntry(SectionText& text, int index, std::string_view thisKey, std::string_view newValue);

    static std::optional<StoreFile> Place(std::string_view path, FILEIO_PATH place, std::string& why);
    static StoredText ReadStored(const std::string& fullPath, bool decipher);
    // A persistent file that can be read, and with recovery on, holds its check entry.
    static bool IsSound(const std::string& fullPath);
    static bool CopyOver(const StoreFile& source, const StoreFile& target, int swaps,
                         const std::source_location& where);
    // Puts the sound backup of `file` in its place; false when there is none.
    static bool RestoreFromBackup(const StoreFile& file);
    static void MakeFolderOf(const std::string& fullPath);
};
