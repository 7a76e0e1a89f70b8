#pragma once

#include <QWidget>
#include <array>
#include <memory>

namespace brisk {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;

// The fourteen windows, created once and kept for the whole run.
struct Windows {
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
    TForm5* form5 = nullptr;
    TForm6* form6 = nullptr;
    TForm7* form7 = nullptr;
    TForm8* form8 = nullptr;
    TForm9* form9 = nullptr;
    TForm10* form10 = nullptr;
    TForm11* form11 = nullptr;
    TForm12* form12 = nullptr;
    TForm13* form13 = nullptr;
    TForm14* form14 = nullptr;

    // Windows in creation order, form1 first.
    std::array<QWidget*, 14> all() const;
    // The window whose object name is "TForm<n>", or nullptr.
    QWidget* byName(const char* name) const;
};

}  // namespace brisk
