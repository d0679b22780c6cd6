#pragma once

#include <QJsonArray>

class ImageLibrary;
class SandboxContext;

// The home screen's quick menu: ten entries that cover every jump code of the client's jump table
// ("0" to "7" and "16") and one entry without a code, opened by its position.
namespace QuickMenu {

// The entries as "act=api&ctrl=getIcon" lists them: name, img, url, UIIdentifier.
QJsonArray records(const SandboxContext& context);
void addIcons(ImageLibrary& images);

} // namespace QuickMenu
