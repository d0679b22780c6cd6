#pragma once

#include "earnings/FXCellClickDelegate.h"
#include "earnings/FXCodeModel.h"
#include "kit/SuperViewController.h"

class CodeHeaderCell;
class CodeMidCell;
class CodeFootCell;
class TableView;

// "我的二维码": the user's promotion link with its copy button, its QR code and the share tiles. The
// table shows once the link has arrived.
class FXQRCodeViewController : public SuperViewController, public FXCellClickDelegate
{
    Q_OBJECT

public:
    static inline const QString kQrCodeRequest = QStringLiteral("act=fxapi&ctrl=qrcode");

    FXQRCodeViewController();

    const FXCodeModel& model() const { return model_; }
    TableView* tableView() const { return xy_TableView_; }
    // The text shared when the service gave none.
    static QString defaultShareText();

    void OnTapFXMenuView(int index) override;

protected:
    void viewDidLoad() override;

private:
    void initTableView();
    void getFXInfoMethod();
    void showModel();

    FXCodeModel model_;
    TableView* xy_TableView_ = nullptr;
    CodeHeaderCell* headerCell_ = nullptr;
    CodeMidCell* midCell_ = nullptr;
    CodeFootCell* footCell_ = nullptr;
};
