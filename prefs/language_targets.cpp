/*
 * Holds the fixed table that maps each line of a language file to the control hint, caption, menu
 * item, tab, window title or message slot it translates, and hands it out as a read-only span.
 * Small constexpr builders fill in the kind, the window name and slot -1, so each table row stays
 * one short call. A compile-time check keeps the rows in ascending entry order, which LoadLanguage
 * relies on to stop at the first entry a short file lacks.
 */
#include "prefs/language_targets.h"

#include <array>

namespace brisk {

namespace {

// These window names are what each target carries in its window field for the language view to
// resolve.
constexpr const char* kMain = "TForm1";
constexpr const char* kPrefs = "TForm2";
constexpr const char* kEditor = "TForm5";
constexpr const char* kControls = "TForm8";
constexpr const char* kWizard = "TForm9";
constexpr const char* kQuestion = "TForm14";

// Slot -1 marks a target that is not a message slot.
constexpr LanguageTarget hint(int entry, const char* window, const char* object) {
    return {entry, TargetKind::Hint, window, object, -1};
}

constexpr LanguageTarget caption(int entry, const char* window, const char* object) {
    return {entry, TargetKind::Caption, window, object, -1};
}

// Every menu item is looked up in the main window.
constexpr LanguageTarget menu(int entry, const char* object) {
    return {entry, TargetKind::MenuCaption, kMain, object, -1};
}

// A window title uses the window's own name as its object too.
constexpr LanguageTarget title(int entry, const char* window) {
    return {entry, TargetKind::WindowTitle, window, window, -1};
}

// Every tab page belongs to the preferences window.
constexpr LanguageTarget tab(int entry, const char* object) {
    return {entry, TargetKind::TabCaption, kPrefs, object, -1};
}

// Message targets name no window or object; only the slot says where the text goes.
constexpr LanguageTarget message(int entry, int slot) {
    return {entry, TargetKind::MessageSlot, nullptr, nullptr, slot};
}

// Rows run in entry order. Entries 1 and 79 have no target, so those lines are read but unused.
// One entry may feed several targets: 13 sets three hints, and 22 sets both a caption and message
// slot 3. A slot fed twice ends with the later entry's text: slot 1 takes entry 20, then entry 107
// when the file is long enough. Image21's hint is likewise shown first from entry 16 and then from
// entry 98.
constexpr std::array kTargets{
    // Main window buttons.
    hint(0, kMain, "Image19"),
    hint(2, kMain, "Image"),
    hint(3, kMain, "Image14"),
    hint(4, kMain, "Image12"),
    hint(4, kMain, "Image18"),
    hint(5, kMain, "Image9"),
    hint(6, kMain, "Image8"),
    hint(7, kMain, "Image7"),
    hint(8, kMain, "Image6"),
    hint(9, kMain, "Image1"),
    hint(10, kMain, "Image31"),
    hint(11, kMain, "Image2"),
    hint(12, kMain, "Image3"),
    hint(13, kMain, "Image4"),
    hint(13, kMain, "Image45"),
    hint(13, kMain, "ImportFiles1"),
    hint(14, kMain, "Image5"),
    hint(15, kMain, "Image17"),
    hint(16, kMain, "Image21"),
    // Controls window equaliser buttons.
    hint(17, kControls, "Image16"),
    hint(18, kControls, "Image17"),
    message(19, 0),
    message(20, 1),
    message(21, 2),
    caption(22, kControls, "Label1"),
    message(22, 3),
    caption(23, kControls, "Label2"),
    message(23, 4),
    caption(24, kControls, "Label3"),
    message(24, 5),
    caption(25, kControls, "Label4"),
    message(25, 6),
    // Menu check items and their preferences twins.
    menu(26, "RepeatMedia1"),
    caption(26, kPrefs, "RepMed"),
    menu(27, "ClearPlaylistonfileOpen1"),
    caption(27, kPrefs, "ClearPL"),
    menu(28, "RememberPlaylist1"),
    caption(28, kPrefs, "RemPL"),
    menu(29, "OnTopwhileplayig1"),
    caption(29, kPrefs, "AOnTop"),
    menu(30, "MinimizeToSystemTray1"),
    caption(30, kPrefs, "MinSysTray"),
    menu(31, "EnableOnScreenDisplay1"),
    caption(31, kPrefs, "OSDEnabled"),
    menu(32, "AudioChannels1"),
    caption(32, kPrefs, "Label1"),
    menu(33, "Preferences1"),
    hint(33, kMain, "Image11"),
    menu(34, "BriskPlayerOnline1"),
    // Preferences window.
    title(35, kPrefs),
    tab(36, "TabSheet1"),
    tab(37, "TabSheet5"),
    tab(38, "TabSheet2"),
    tab(39, "TabSheet4"),
    tab(40, "TabSheet3"),
    caption(41, kPrefs, "GroupBox4"),
    caption(42, kPrefs, "Label29"),
    caption(43, kPrefs, "Label2"),
    caption(44, kPrefs, "Button1"),
    caption(44, kPrefs, "Button4"),
    caption(45, kPrefs, "GroupBox6"),
    caption(46, kPrefs, "Label25"),
    caption(47, kPrefs, "Label26"),
    caption(48, kPrefs, "Label27"),
    caption(49, kPrefs, "Label28"),
    caption(50, kPrefs, "GroupBox5"),
    caption(51, kPrefs, "Label3"),
    caption(52, kPrefs, "Button2"),
    caption(53, kPrefs, "Button3"),
    caption(54, kPrefs, "GroupBox2"),
    caption(55, kPrefs, "Button7"),
    caption(56, kPrefs, "Button6"),
    caption(57, kPrefs, "GroupBox3"),
    caption(58, kPrefs, "Label24"),
    caption(59, kPrefs, "Button5"),
    caption(60, kPrefs, "GroupBox1"),
    caption(61, kPrefs, "Label4"),
    caption(62, kPrefs, "Label5"),
    caption(63, kPrefs, "Label6"),
    caption(64, kPrefs, "Label7"),
    caption(65, kPrefs, "Label8"),
    caption(66, kPrefs, "Label9"),
    caption(67, kPrefs, "Label10"),
    caption(68, kPrefs, "Label11"),
    caption(69, kPrefs, "Label12"),
    caption(70, kPrefs, "Label22"),
    tab(71, "TabSheet6"),
    caption(72, kPrefs, "GroupBox7"),
    caption(73, kPrefs, "Label30"),
    caption(74, kPrefs, "RemVolume"),
    caption(75, kPrefs, "RemVidColour"),
    caption(76, kPrefs, "RemGEqualizer"),
    caption(77, kPrefs, "Button8"),
    caption(77, kPrefs, "Button9"),
    caption(77, kPrefs, "Button10"),
    caption(78, kPrefs, "PlayVideoSW"),
    menu(80, "ShowPlaylist1"),
    // Playlist editor.
    caption(81, kEditor, "Button1"),
    caption(82, kEditor, "Button2"),
    caption(83, kEditor, "Button3"),
    message(84, 24),
    message(85, 25),
    // Start-up wizard.
    caption(86, kWizard, "Label10"),
    caption(87, kWizard, "Label8"),
    caption(87, kWizard, "CheckBox3"),
    caption(88, kWizard, "Label3"),
    caption(89, kWizard, "Label7"),
    caption(89, kWizard, "CheckBox4"),
    caption(90, kWizard, "Label5"),
    caption(91, kWizard, "Label9"),
    caption(91, kWizard, "CheckBox2"),
    caption(92, kWizard, "Label4"),
    caption(93, kWizard, "Label1"),
    caption(94, kWizard, "Label2"),
    caption(95, kWizard, "Label6"),
    caption(95, kWizard, "CheckBox1"),
    menu(96, "StartupWizard1"),
    menu(97, "CheckforUpdates1"),
    // View and bookmark buttons.
    hint(98, kMain, "Image21"),
    hint(99, kMain, "Image22"),
    hint(100, kMain, "Image23"),
    hint(101, kMain, "Image24"),
    hint(102, kMain, "Image38"),
    // Minimise question.
    caption(103, kQuestion, "Label1"),
    caption(104, kQuestion, "Label2"),
    caption(105, kQuestion, "CheckBox1"),
    caption(105, kQuestion, "Label3"),
    hint(106, kMain, "Image56"),
    menu(106, "ClearPlaylist1"),
    // Media information captions.
    message(107, 1),
    message(108, 2),
    message(109, 3),
    message(110, 4),
    message(111, 5),
    message(112, 6),
    message(113, 7),
    message(114, 8),
    message(115, 9),
    message(116, 10),
    message(117, 11),
    message(118, 12),
    message(119, 13),
    message(120, 14),
    message(121, 15),
    message(122, 16),
    message(123, 17),
    menu(124, "DeleteItem1"),
    // Video bar and guide browser buttons.
    hint(125, kMain, "Image39"),
    hint(126, kMain, "Image40"),
    hint(127, kMain, "Image41"),
    hint(128, kMain, "Image42"),
    hint(129, kMain, "Image43"),
    hint(130, kMain, "Image68"),
    hint(131, kMain, "Image69"),
    hint(132, kMain, "Image70"),
    hint(133, kMain, "Image71"),
    // Status texts over the playlist and the library.
    message(134, 18),
    message(135, 19),
    message(136, 20),
    message(137, 21),
    message(138, 22),
    message(139, 23),
};

// Equal neighbours pass, so the several targets of one entry may sit side by side.
constexpr bool inEntryOrder() {
    for (std::size_t i = 1; i < kTargets.size(); ++i) {
        if (kTargets[i].entry < kTargets[i - 1].entry) {
            return false;
        }
    }
    return true;
}

// Checked at compile time, so a row added out of order stops the build rather than cutting
// LoadLanguage's loop short.
static_assert(inEntryOrder(), "language targets must be listed in entry order");

}  // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const LanguageTarget> languageTargets() {
    return kTargets;
}

}  // namespace brisk
