#pragma once

#include "platform/ui/Button.h"

// Offered where a screen's first request brought nothing to show: a tap asks again.
class RetryButton : public Button
{
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("加载失败，点击重试");

    RetryButton(QWidget* parent, int top);
};
