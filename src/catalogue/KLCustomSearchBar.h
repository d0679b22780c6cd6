#pragma once

#include <QLineEdit>
#include <functional>

class ImageView;

// A search field with a lens on its left and, while nobody types in it, a microphone on its right
// whose tap runs hornClicked. While it is being edited it offers a clear button in the microphone's
// place.
class KLCustomSearchBar : public QLineEdit
{
    Q_OBJECT

public:
    // The room around each picture: the view holding it is this much wider and higher.
    static constexpr int kImagePadding = 20;

    explicit KLCustomSearchBar(QWidget* parent = nullptr);

    std::function<void()> hornClicked() const { return hornClicked_; }
    void setHornClicked(std::function<void()> block) { hornClicked_ = std::move(block); }

    ImageView* leftImageView() const { return leftView_; }
    ImageView* rightImageView() const { return rightView_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setEditing(bool editing);
    void layoutSides();

    ImageView* leftView_;
    ImageView* rightView_;
    std::function<void()> hornClicked_;
};
