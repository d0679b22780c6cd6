#pragma once

#include "kit/SuperViewController.h"

class Button;
class QLineEdit;

// The goods filter "筛选宝贝": a keyword, a price range and "最新" or "最热". "筛选完成" posts the
// choice as kNotification and goes back; the back button goes back without one. It checks nothing:
// the fields travel as typed.
class SiftViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kNotification = QStringLiteral("SiftNoti");
    static inline const QString kKeywordKey = QStringLiteral("keyword");
    static inline const QString kMinPriceKey = QStringLiteral("minPrice");
    static inline const QString kMaxPriceKey = QStringLiteral("maxPrice");
    static inline const QString kSortKey = QStringLiteral("sort");
    static constexpr int kLatestSort = 1;
    static constexpr int kHotSort = 2;

    enum Tag { LatestTag = 1, HotTag = 2, ResetTag = 3, ConfirmTag = 4 };

    QLineEdit* keywordTF() const { return keywordTF_; }
    QLineEdit* minPrice() const { return minPrice_; }
    QLineEdit* maxPrice() const { return maxPrice_; }
    Button* latestBtn() const { return latestBtn_; }
    Button* hotBtn() const { return hotBtn_; }
    int sort() const { return sort_; }

    void clickBtnMethod(int tag);

protected:
    void viewDidLoad() override;
    void LeftBtnMethod() override;

private:
    void initView();
    int addKeywordRow(int y);
    int addPriceRow(int y);
    int addSortRow(int y);
    void addBottomButtons();
    QLineEdit* addPriceField(const QRect& frame);
    Button* addChoiceButton(const QRect& frame, const QString& title, int tag);
    void choose(int sort);
    void confirm();

    QLineEdit* keywordTF_ = nullptr;
    QLineEdit* minPrice_ = nullptr;
    QLineEdit* maxPrice_ = nullptr;
    Button* latestBtn_ = nullptr;
    Button* hotBtn_ = nullptr;
    int sort_ = kLatestSort;
};
