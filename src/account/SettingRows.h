#pragma once

#include <QString>
#include <memory>

class ViewController;

// The settings screen's rows: clearing the cache alone in the first section, then feedback and the
// two help pages. "常见问题" opens the page "usehelp" and "使用帮助" the page "commproblem".
namespace SettingRows {

inline const QString kUseHelpPage = QStringLiteral("mod=wap&act=help&ctrl=usehelp");
inline const QString kCommProblemPage = QStringLiteral("mod=wap&act=help&ctrl=commproblem");

struct Row
{
    int section;
    int row;
    QString title;
    bool arrow;
};

int sectionCount();
int rowCount(int section);
// A row outside the table has no title.
Row rowAt(int section, int row);
bool isCacheRow(int section, int row);
// The screen a row opens; nothing for the cache row and for a place outside the table.
std::unique_ptr<ViewController> target(int section, int row);

} // namespace SettingRows
