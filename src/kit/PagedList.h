#pragma once

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ScrollView.h"
#include "service/XYNetworkAPI.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class JsonValue;

// The paging rule of every list of the app (goods grids, favourites, foot prints, ...). The owner
// says how to send the request for a page and what to do with rows; this keeps the page number and
// does the rest, the same way for every list:
//
// - reload() asks for page 1 (on opening, on a pull-down, after another category, sort or filter was
//   chosen); loadMore(), which the load-more footer runs, asks for the page after the last one that
//   arrived. The page number moves on only when a page has arrived, so a page that failed is asked
//   for again the next time, never skipped.
// - Every request takes a ticket; a reply to anything but the latest request is dropped unseen, so a
//   late reply for an earlier category, sort or pull-down never mixes into the list. A load-more
//   asked for while a request is out starts nothing.
// - A reply is the service's envelope. When the success test (isNumberOne unless set) passes on its
//   "success", its "data" holds the rows (or the list at the rows path, when one is set). Rows go to the
//   owner's rows block, page 1 replacing the rows shown; then a page of pageSize rows or more (10 unless set)
//   installs the load-more footer (unless it is there; a reload also ends its no-more-data state), a shorter
//   one removes it, and the progress HUD is dismissed. A list may ask for a shorter later page to put the
//   footer into its no-more-data state instead (setShortPageEndsWithNoMoreData). An empty later page shows
//   the info text "没有更多数据了" and puts the footer into its no-more-data state. An empty first page
//   empties the list (the rows block with no rows), removes the footer and shows the owner's empty text as an
//   info text, or dismisses the progress HUD when there is none. A list may keep its rows at any empty page
//   instead (setEmptyPageKeepsRows).
// - Any other reply goes to the refusal handler: unless set, XYNetworkAPI::queryFinishTip, then
//   cancelAllRequest. A transport failure calls cancelAllRequest (the client then shows the error).
// - Every reply and failure ends the refreshing of the footer and of the header given to
//   setRefreshHeader.
//
// The owner's sender builds and signs the fields for its page, shows the progress HUD if the list
// does, and posts them with the two blocks it is handed (with any context).
class PagedList : public QObject
{
    Q_OBJECT

public:
    using Sender = std::function<void(int page, XYNetworkAPI::SuccessBlock onReply,
                                      XYNetworkAPI::FailureBlock onFailure)>;
    // The rows of a page; `replace` when they take the place of the rows shown (page 1).
    using RowsBlock = std::function<void(const QList<JsonValue>& rows, bool replace)>;
    using SuccessTest = std::function<bool(const JsonValue& success)>;
    using RefusalBlock = std::function<void(const JsonValue& reply)>;

    static constexpr int kDefaultPageSize = 10;

    PagedList(ScrollView* list, Sender sender, RowsBlock rowsBlock, QObject* parent);

    // Shown as an info text when the first page is empty; none by default.
    void setEmptyText(const QString& text) { emptyText_ = text; }
    // The rows of a full page: a page this long may have a next one.
    void setPageSize(int rows) { pageSize_ = rows; }
    // A later page shorter than pageSize leaves the footer saying there is no more, not removed.
    void setShortPageEndsWithNoMoreData(bool ends) { shortPageEndsWithNoMoreData_ = ends; }
    // An empty page, the first included, leaves the rows shown and quietly puts the footer into its
    // no-more-data state, for services that page until they have nothing more.
    void setEmptyPageKeepsRows(bool keeps) { emptyPageKeepsRows_ = keeps; }
    void setSuccessTest(SuccessTest test) { successTest_ = std::move(test); }
    // The keys from the reply down to its list of rows, for services that nest it ("data", "list").
    void setRowsPath(QStringList keys) { rowsPath_ = std::move(keys); }
    void setRefusalHandler(RefusalBlock handler) { refusalHandler_ = std::move(handler); }
    // The list's pull-to-refresh header, whose refreshing each reply ends.
    void setRefreshHeader(RefreshHeader* header) { header_ = header; }

    void reload();
    void loadMore();

    // The last page that arrived since the last reload; 0 before the first.
    int page() const { return page_; }
    RefreshFooter* footer() const { return footer_; }

Q_SIGNALS:
    // A page arrived with that many rows (0 for an empty page).
    void pageArrived(int page, int rowCount);
    // A page was refused by the service or failed on the way.
    void failed();

private:
    void send(int page);
    void replied(int page, const JsonValue& reply);
    void emptyPage(int page);
    void failedOnTheWay();
    void endRefreshing();
    void installFooter(bool reloaded);
    void removeFooter();
    void endShortPage(int page);

    QPointer<ScrollView> list_;
    Sender sender_;
    RowsBlock rowsBlock_;
    SuccessTest successTest_;
    RefusalBlock refusalHandler_;
    QString emptyText_;
    QStringList rowsPath_{QStringLiteral("data")};
    int pageSize_ = kDefaultPageSize;
    bool shortPageEndsWithNoMoreData_ = false;
    bool emptyPageKeepsRows_ = false;
    QPointer<RefreshHeader> header_;
    QPointer<RefreshFooter> footer_;
    int page_ = 0;
    quint64 ticket_ = 0;
    bool loading_ = false;
};
