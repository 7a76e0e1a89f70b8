#pragma once

#include <QImage>

#include "types/records.h"
#include "windows/media_info.h"

namespace brisk {

struct AppContext;
struct Windows;

// The page as the window shows it: a bitmap as wide as the panel, in the given colours.
QImage paintInfoPage(const InfoPage& page, int width, Rgb fill, Rgb text);

// The media information window: it draws the page from the skin and closes by button 29.
class MainMediaInfoView : public MediaInfoView {
public:
    MainMediaInfoView(AppContext& ctx, Windows& windows);

    void showMediaInfoPage(const InfoPage& page) override;

private:
    AppContext& ctx_;
    Windows& windows_;
};

}  // namespace brisk
