#pragma once

// The phone's own language. Qt's built-in texts (a file dialog's labels and buttons, a text field's
// menu, the web view's menu) read as the phone's system texts do, in Chinese, from the catalogues Qt
// ships (Debian's qt6-translations-l10n).
namespace SystemLanguage {

// Installs Qt's Chinese catalogues on the running application, for as long as it runs; false when
// none is installed on this machine, and Qt's texts then stay in English.
bool installQtTranslations();

} // namespace SystemLanguage
