// The store's files: created from their templates, enciphered in the player's folder, backed up, and
// recovered from the backup when they cannot be read, and never written outside their folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Cipher.h"
#include "foundation/FileIO.h"
#include "tests/foundation/TextStoreFixture.h"

namespace {

using engine::Files;
using engine::Log;
using engine::LogLevel;

// Runs FileIO against real files in the test's own folders and judges it by the returned flag, the
// bytes on disk and the log. A persistent save enciphers the text with the keys in force, a load
// opens it again, and a copy that does not open is replaced from its counterpart under bak/. Keys,
// mode flags and log entries are static state shared by the calls, so a test changes keys between
// calls on purpose and clears the log where an earlier call would already have written the message
// in question. Failed loads must leave the caller's text as it was, which the value "kept" shows.
class FileIOFilesTest : public TextStoreTest {};

// The word "volume" doubles as a marker: finding it in the stored bytes means the file was written
// plain.
const std::string kTemplate = "\n#SOUND\nvolume=0.8\nmute=False\n";

TEST_F(FileIOFilesTest, AMissingPersistentFileIsMadeFromItsTemplateEnciphered) {
    // Written with a leading "/" but asked for without one below; both forms must name the same
    // template.
    Write(Resource("/Templates/Settings.txt"), kTemplate);
    std::string text;
    ASSERT_TRUE(
        FileIO::LoadFile(text, "save/settings.txt", "Templates/Settings.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, kTemplate);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Create File : [persistentDataPath]/save/settings.txt"));

    std::string stored = Read(Persistent("/save/settings.txt"));
    EXPECT_EQ(stored.find("volume"), std::string::npos);
    // Opened with the cipher directly, since LoadFile also accepts plain text and would hide a
    // file that was never enciphered.
    engine::Cipher::Result opened = engine::Cipher::Decrypt(stored, kKey, kIv);
    ASSERT_TRUE(opened.ok()) << opened.error;
    EXPECT_EQ(opened.text, kTemplate);
}

TEST_F(FileIOFilesTest, AMissingPersistentFileWithoutTemplateIsAFailure) {
    std::string text = "kept";
    // With neither a file nor a template there is nothing to build from, and the player's folder
    // gets no empty stand-by as a shipped path does.
    EXPECT_FALSE(FileIO::LoadFile(text, "/missing.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "[FileIO.LoadFile] sourcePath == NULL && referencePath == NULL"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "[FileIO.LoadFile] Error : /missing.txt : "));
    // A file left behind here would be found by the next load and taken for the player's real
    // settings.
    EXPECT_FALSE(Files::Exists(Persistent("/missing.txt")));
}

TEST_F(FileIOFilesTest, AMissingShippedFileWithoutTemplateIsMadeEmpty) {
    std::string text = "kept";
    // The place decides the outcome: the same call that fails for the persistent folder succeeds
    // here, creates the file and replaces the caller's text with an empty one.
    EXPECT_TRUE(FileIO::LoadFile(text, "/level.txt", "", FILEIO_PATH::STREAMING_ASSETS));
    EXPECT_EQ(text, "");
    EXPECT_EQ(Read(engine::Application::streamingAssetsPath() + "/level.txt"), "");
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Create Empty : [StreamingAssets]/level.txt"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning,
                              "The File is Empty : " + engine::Application::streamingAssetsPath() + "/level.txt"));
}

TEST_F(FileIOFilesTest, AHandWrittenPersistentFileReadsAsItsText) {
    Write(Persistent("/notes.txt"), kTemplate);
    std::string text;
    ASSERT_TRUE(FileIO::LoadFile(text, "/notes.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, kTemplate);
    // The '#' of the section line is outside the Base64 alphabet, so decoding stops there and the
    // content is taken as plain text, with a warning instead of a failure.
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not Base64"));
}

TEST_F(FileIOFilesTest, BackslashesNameTheSameFile) {
    // Two normalisations at once: the backslashes become slashes and the missing leading "/" is
    // supplied. The folders save/ and slot/ do not exist yet, so the save has to make them.
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "save\\slot\\data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    std::string text;
    ASSERT_TRUE(FileIO::LoadFile(text, "/save/slot/data.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, kTemplate);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Finished : " + Persistent("/save/slot/data.txt")));
}

TEST_F(FileIOFilesTest, ResourcesAreReadAndWrittenPlain) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/Tables/Sound.txt", FILEIO_PATH::RESOURCES));
    EXPECT_EQ(Read(Resource("/Tables/Sound.txt")), kTemplate);
    EXPECT_EQ(FileIO::ReadFromResources("/Tables/Sound.txt"), kTemplate);
    std::string text;
    // The name has no extension here, yet it finds Sound.txt, so resource names work with and
    // without ".txt".
    ASSERT_TRUE(FileIO::LoadFile(text, "Tables/Sound", "", FILEIO_PATH::RESOURCES));
    EXPECT_EQ(text, kTemplate);
    // A missing resource gives nullopt, which a caller can tell apart from a resource that exists
    // and is empty.
    EXPECT_EQ(FileIO::ReadFromResources("Tables/Missing.txt"), std::nullopt);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "[FileIO] ReadFromResources : Fail : "));
}

TEST_F(FileIOFilesTest, DeletingRemovesTheFileOfThatPlace) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/old.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    // Deleted under the name without "/", while the log line below shows the normalised one.
    FileIO::DeleteFile("old.txt", FILEIO_PATH::PERSISTENT_DATAPATH);
    EXPECT_FALSE(Files::Exists(Persistent("/old.txt")));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Deleted : /old.txt"));
}

TEST_F(FileIOFilesTest, ATextThatCannotBeEncipheredIsNotStored) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    const std::string before = Read(Persistent("/data.txt"));
    // The first save has already logged "Finished", which would spoil the check further down that
    // neither refused save logs it.
    Log::ClearEntries();
    // A key of the wrong length makes the enciphering itself fail, so this covers errors raised
    // before anything may touch the disk.
    FileIO::UseKeys("too short", kIv);
    EXPECT_FALSE(FileIO::SaveFile("\n#SOUND\nvolume=0.1\n", "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_FALSE(FileIO::SaveFile(kTemplate, "/new.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    // Enciphering has to succeed before the old file is opened for writing; the other order would
    // leave the player with a truncated file.
    EXPECT_EQ(Read(Persistent("/data.txt")), before);
    EXPECT_FALSE(Files::Exists(Persistent("/new.txt")));
    EXPECT_FALSE(Log::Contains(LogLevel::Info, "Finished"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Error : /data.txt : "));
    // The error may name the file and the reason, but the key must not appear in any entry.
    for (const engine::LogEntry& entry : Log::Entries()) EXPECT_EQ(entry.text.find("too short"), std::string::npos);
}

TEST_F(FileIOFilesTest, ABackupLandsInItsOwnFolder) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/save/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    ASSERT_TRUE(FileIO::BackupFile("save/data.txt"));
    // Compares the raw stored bytes, so the backup is as enciphered as the file it came from.
    EXPECT_EQ(Read(Persistent("/bak/save/data.txt.bak")), Read(Persistent("/save/data.txt")));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Create Directory for Backup : /bak/save/data.txt.bak"));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Finished : /save/data.txt → /bak/save/data.txt.bak"));

    // A second folder below an existing bak/ is made too.
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/other/deep/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    ASSERT_TRUE(FileIO::BackupFile("/other/deep/data.txt"));
    EXPECT_TRUE(Files::IsFile(Persistent("/bak/other/deep/data.txt.bak")));
}

// A file whose Base64 no longer deciphers (a damaged last block).
void Damage(const std::string& fullPath) {
    // A file that cannot be read turns into an empty string and so fails the size check below.
    std::string stored = engine::Files::ReadAllText(fullPath).value_or("");
    // Keeps the index below in range. A fatal assertion in a helper leaves only the helper, so the
    // calling test would still go on.
    ASSERT_GE(stored.size(), 8u);
    // Base64 ends in at most two '=' signs, so the sixth character from the end is never padding.
    char& c = stored[stored.size() - 6];
    // The swap always changes the character and stays within the Base64 alphabet: decoding still
    // works and only the deciphering fails, unlike the hand-written file that is not Base64 at
    // all.
    c = c == 'A' ? 'B' : 'A';
    ASSERT_TRUE(engine::Files::WriteAllText(fullPath, stored));
}

TEST_F(FileIOFilesTest, ADamagedFileRecoversFromItsBackup) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/save/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    ASSERT_TRUE(FileIO::BackupFile("/save/data.txt"));
    // Taken before the damage, to compare the repaired file with byte for byte.
    const std::string good = Read(Persistent("/save/data.txt"));
    Damage(Persistent("/save/data.txt"));

    std::string text;
    ASSERT_TRUE(FileIO::LoadFile(text, "/save/data.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, kTemplate);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Recovery Start : /bak/save/data.txt.bak → /save/data.txt"));
    // Recovery repairs the file on disk as well as the returned text, so the next load does not
    // need the backup again.
    EXPECT_EQ(Read(Persistent("/save/data.txt")), good);

    // A backup asked of a damaged file restores the file instead of spoiling the backup.
    Damage(Persistent("/save/data.txt"));
    Log::ClearEntries();
    // The call reports success although the copy went the other way, from the backup to the file.
    ASSERT_TRUE(FileIO::BackupFile("/save/data.txt"));
    EXPECT_EQ(Read(Persistent("/save/data.txt")), good);
    EXPECT_EQ(Read(Persistent("/bak/save/data.txt.bak")), good);
}

TEST_F(FileIOFilesTest, ADamagedFileWithoutASoundBackupIsAFailure) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    Damage(Persistent("/data.txt"));
    const std::string damaged = Read(Persistent("/data.txt"));
    std::string text = "kept";
    // No backup was ever made, so the attempted recovery has no source.
    EXPECT_FALSE(FileIO::LoadFile(text, "/data.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, "kept");
    // A file that does not open is refused as the source of a backup; copying it would make a
    // useless backup look like a good one.
    EXPECT_FALSE(FileIO::BackupFile("/data.txt"));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "Failed : 1"));
    EXPECT_FALSE(Files::Exists(Persistent("/bak/data.txt.bak")));
    // The failed recovery leaves even the damaged bytes alone.
    EXPECT_EQ(Read(Persistent("/data.txt")), damaged);
}

TEST_F(FileIOFilesTest, AWrongKeyNeverDestroysTheBackup) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    ASSERT_TRUE(FileIO::BackupFile("/data.txt"));
    const std::string backup = Read(Persistent("/bak/data.txt.bak"));

    // This key has 32 characters, a length the cipher accepts. Enciphering therefore works, and
    // only opening what the other key wrote fails, which looks to FileIO like two damaged copies.
    FileIO::UseKeys("another-key-of-thirty-two-bytes!", kIv);
    std::string text = "kept";
    EXPECT_FALSE(FileIO::LoadFile(text, "/data.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(FileIO::BackupFile("/data.txt"));  // neither copy opens: nothing is copied
    // Even after a save under the wrong key, the backup under the right one stays.
    ASSERT_TRUE(FileIO::SaveFile("\n#SOUND\nvolume=1\n", "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    // The file opens now but the existing backup does not, and a backup that cannot be opened is
    // not overwritten. Replacing it would lose the last copy that the right key can read.
    EXPECT_FALSE(FileIO::BackupFile("/data.txt"));
    EXPECT_EQ(Read(Persistent("/bak/data.txt.bak")), backup);

    FileIO::UseKeys(kKey, kIv);
    // With the first key back, the roles are reversed: the file fails to open and the backup
    // opens, so the load returns volume=0.8 and not the volume=1 saved in between.
    ASSERT_TRUE(FileIO::LoadFile(text, "/data.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_EQ(text, kTemplate);  // recovered from the backup
}

TEST_F(FileIOFilesTest, WithRecoveryAFileWithoutItsCheckEntryIsRestored) {
    FileIO::useRecoveryMode = true;
    // The FILE_IO section with its CHECKER entry is what marks the content as whole in this mode.
    const std::string sound = "\n#FILE_IO\nCHECKER=7391\n\n#SOUND\nvolume=0.8\n";
    ASSERT_TRUE(FileIO::SaveFile(sound, "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    ASSERT_TRUE(FileIO::BackupFile("/data.txt"));
    // This text deciphers without error and reads well; it lacks only the check entry.
    ASSERT_TRUE(FileIO::SaveFile("\n#SOUND\nvolume=0.1\n", "/data.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    ASSERT_TRUE(FileIO::BackupFile("/data.txt"));
    // Checked before the load, so it is BackupFile that noticed the missing entry and restored the
    // file.
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Recovery Start : /bak/data.txt.bak → /data.txt"));
    std::string text;
    ASSERT_TRUE(FileIO::LoadFile(text, "/data.txt", "", FILEIO_PATH::PERSISTENT_DATAPATH));
    // The restored text has volume=0.8 again: the later volume=0.1, saved without the entry, is
    // given up.
    EXPECT_EQ(text, sound);
}

TEST_F(FileIOFilesTest, ShippedFilesAreEncipheredOnlyWhenTheBuildSaysSo) {
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/plain.txt", FILEIO_PATH::STREAMING_ASSETS));
    EXPECT_EQ(Read(engine::Application::streamingAssetsPath() + "/plain.txt"), kTemplate);
    // One switch governs shipped files: the save above stayed plain, and from here on both writing
    // and reading go through the cipher.
    FileIO::useEncrypt = true;
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/sealed.txt", FILEIO_PATH::STREAMING_ASSETS));
    EXPECT_EQ(Read(engine::Application::streamingAssetsPath() + "/sealed.txt").find("volume"), std::string::npos);
    std::string text;
    ASSERT_TRUE(FileIO::LoadFile(text, "/sealed.txt", "", FILEIO_PATH::STREAMING_ASSETS));
    EXPECT_EQ(text, kTemplate);
}

TEST_F(FileIOFilesTest, TheStringCipherHandsBackItsInputWhenItCannot) {
    EXPECT_EQ(FileIO::EncryptString("hello", false), "hello");  // this build keeps shipped files plain
    const std::string sealed = FileIO::EncryptString("hello", true);
    // A fixed expected text pins key, IV and encoding together. If it changes, files that are
    // already stored can no longer be opened.
    EXPECT_EQ(sealed, "EAh7lFcEWI4T0tTiU0TD4Q==");
    EXPECT_EQ(FileIO::DecryptString(sealed, true), "hello");
    // With false the text is handed back still sealed, because the switch for shipped files is off
    // in this test.
    EXPECT_EQ(FileIO::DecryptString(sealed, false), sealed);
    // Text that is not Base64 comes back as it is, which lets a plain settings text pass through
    // the same call.
    EXPECT_EQ(FileIO::DecryptString("#A\nk=v", true), "#A\nk=v");
}

TEST_F(FileIOFilesTest, PathsNeverLeaveTheirFolder) {
    const std::string outside = folder / "outside.txt";
    // A link inside the player's folder that leads out of it.
    ASSERT_TRUE(Files::CreateDirectories(Persistent("")));
    // The link points at the test's top folder, so "/link/outside.txt" reaches the outside file
    // without a single ".." in its path.
    ASSERT_EQ(::symlink(folder.path().c_str(), Persistent("/link").c_str()), 0);
    // The paths climb at once, climb after going down one level, climb with backslashes, resolve
    // to the store's folder itself, and carry a NUL. The last needs its length of 3, as the string
    // would otherwise end at the NUL and be a harmless "a".
    const std::vector<std::string> paths = {"../outside.txt", "/save/../../outside.txt", "..\\..\\outside.txt",
                                            "/save/..", std::string("a\0b", 3)};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Log::ClearEntries();
        std::string text = "kept";
        EXPECT_FALSE(FileIO::SaveFile(kTemplate, path, FILEIO_PATH::PERSISTENT_DATAPATH));
        EXPECT_FALSE(FileIO::SaveFile(kTemplate, path, FILEIO_PATH::STREAMING_ASSETS));
        EXPECT_FALSE(FileIO::SaveFile(kTemplate, path, FILEIO_PATH::RESOURCES));
        EXPECT_FALSE(FileIO::LoadFile(text, path, "Templates/Settings.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
        EXPECT_FALSE(FileIO::BackupFile(path));
        FileIO::DeleteFile(path, FILEIO_PATH::PERSISTENT_DATAPATH);
        FileIO::AnalyzeFolder(path + "/x.txt", FILEIO_PATH::PERSISTENT_DATAPATH);
        EXPECT_EQ(text, "kept");
        EXPECT_FALSE(Files::Exists(outside));
        // The extra "../../" makes each path climb even if it did not before.
        EXPECT_EQ(FileIO::ReadFromResources("../../" + path), std::nullopt);
    }
    // Checking the text of the path finds nothing wrong here; only following the link on disk
    // shows that it leads out.
    EXPECT_FALSE(FileIO::SaveFile(kTemplate, "/link/outside.txt", FILEIO_PATH::PERSISTENT_DATAPATH));
    EXPECT_FALSE(FileIO::BackupFile("/link/outside.txt"));
    EXPECT_FALSE(Files::Exists(outside));

    // A leading "/" is the store's own form of a path below its folder.
    ASSERT_TRUE(FileIO::SaveFile(kTemplate, "/etc/settings.txt", FILEIO_PATH::STREAMING_ASSETS));
    EXPECT_TRUE(Files::IsFile(engine::Application::streamingAssetsPath() + "/etc/settings.txt"));
}

}  // namespace
