/*
 * Writes three encoded file records to "fd.dat", opens the preferences page that holds the Clear
 * Saved buttons and presses each button in turn. After each press the file is read back in
 * fixed-size records and compared with the expected list, where only that button's group has
 * changed. A last press on a path that is now a folder must report exactly one error.
 */
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "library/file_data_records.h"
#include "prefs/tform2.h"
#include "tests/support/mouse.h"
#include "tests/support/player_fixture.h"

namespace brisk {
namespace {

using test::PlayerTest;

std::vector<FileDataRecord> readRecords(const std::string& path) {
    const std::string data = test::readText(path);
    std::vector<FileDataRecord> records;
    // Only whole records are decoded; trailing bytes shorter than kFileDataRecordSize are dropped.
    for (std::size_t at = 0; at + kFileDataRecordSize <= data.size(); at += kFileDataRecordSize) {
        records.push_back(decodeFileDataRecord(data.substr(at, kFileDataRecordSize)));
    }
    return records;
}

// Each "Clear Saved" button of the preferences clears its own group in every record.
TEST_F(PlayerTest, ClearSavedButtonsClearTheirGroupInEveryRecord) {
    std::vector<FileDataRecord> records;
    std::string file;
    for (int i = 0; i < 3; ++i) {
        // Values differ per record (i = 0, 1, 2), so a button that copied one record over the
        // others would be caught.
        FileDataRecord r{"/media/" + std::to_string(i) + ".avi",
                         {10 * i, 20 * i + 1},
                         {100, 200, 300, 400, 600, 700, 800, 900, 1000, i},
                         {i, 2, 3, 4},
                         300 + i};
        records.push_back(r);
        file += encodeFileDataRecord(r);
    }
    startPlayer();
    const std::string fd = savedFile("fd.dat");
    test::writeText(fd, file);
    TForm2& prefs = *windows.form2;
    prefs.show();
    prefs.PageControl1->setCurrentWidget(prefs.Button8->parentWidget()->parentWidget());
    ASSERT_TRUE(test::waitFor([&] { return prefs.Button8->isVisible(); }));

    // Button8 clears the volume, expected as 1000 in every record.
    test::clickOn(prefs.Button8);
    for (FileDataRecord& r : records) {
        r.volume = 1000;
    }
    EXPECT_EQ(readRecords(fd), records);
    test::clickOn(prefs.Button9);
    for (FileDataRecord& r : records) {
        r.colours = {0, 0, 0, 0};
    }
    EXPECT_EQ(readRecords(fd), records);
    // Button10 sets every equalizer band back to 500.
    test::clickOn(prefs.Button10);
    for (FileDataRecord& r : records) {
        r.equalizer.fill(500);
    }
    EXPECT_EQ(readRecords(fd), records);
    EXPECT_TRUE(reported.empty());

    // A file that cannot be rewritten is reported.
    std::filesystem::remove(fd);
    // A folder at the file's path cannot be rewritten, so the next clear must fail and report.
    std::filesystem::create_directories(fd);
    test::clickOn(prefs.Button9);
    EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace brisk
