#pragma once

// The templates of the event worlds' own popups, registered once at start-up.
namespace EventWorldPopups {
void RegisterTemplates();
}
