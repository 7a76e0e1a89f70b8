// First on brisk_core's include path: every Qt Widgets header includes this one.
#error "brisk_core is logic without widgets: move this source to brisk_windows or drop the widget"
