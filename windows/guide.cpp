/*
 * Drives the guide view. Every address asked for goes through navigate, which remembers it as the
 * last address and passes it to the browser view if one is installed. Back and forward read the
 * history that guideNavigationStarting keeps.
 */
#include "windows/guide.h"

#include <QUrl>
#include <filesystem>

#include "context/context.h"
#include "playlist/playlist_ops.h"

namespace brisk {

namespace {

void navigate(AppContext& ctx, const std::string& address) {
    ctx.guide.address = address;
    if (ctx.guideView) {
        ctx.guideView->navigate(address);
    }
}

}  // namespace

std::string guideStartPage(const std::string& programFolder) {
    const std::string local = programFolder + kGuideLocalPage;
    std::error_code error;
    // Any filesystem error counts as no local page and falls back to the site's page.
    if (!std::filesystem::is_regular_file(local, error)) {
        return kGuideSitePage;
    }
    // An encoded file URL, so the browser loads the shipped page from disk.
    return QUrl::fromLocalFile(QString::fromStdString(local))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

void toggleGuideView(AppContext& ctx) {
    toggleView(ctx, ViewGuide);
    // Checked after the toggle, so closing the view never navigates; loaded is set even when no
    // browser view is installed yet.
    if (ctx.viewMode == ViewGuide && !ctx.guide.loaded) {
        ctx.guide.loaded = true;
        navigate(ctx, ctx.guide.startPage);
    }
}

void guideBack(AppContext& ctx) {
    // The position is not moved here; it moves when the browser reports the navigation and
    // recordNavigation finds the address already held.
    if (auto address = backAddress(ctx.guide.history)) {
        navigate(ctx, *address);
    }
}

void guideForward(AppContext& ctx) {
    if (auto address = forwardAddress(ctx.guide.history)) {
        navigate(ctx, *address);
    }
}

void guideRefresh(AppContext& ctx) {
    if (!ctx.guide.address.empty()) {
        navigate(ctx, ctx.guide.address);
    }
}

void guideStop(AppContext& ctx) {
    if (ctx.guideView) {
        ctx.guideView->stop();
    }
}

void guideNavigationStarting(AppContext& ctx, const std::string& address) {
    recordNavigation(ctx.guide.history, address);
}

}  // namespace brisk
