#pragma once

// The main scene's own popups: the kit registers their templates with the popup controller's (PopupTemplates).
class MainScreenPopups {
 public:
  static void RegisterTemplates();
};
