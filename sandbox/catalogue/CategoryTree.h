#pragma once

#include "sandbox/goods/ProductShape.h"

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QString>

class ImageLibrary;
class Router;
class SandboxContext;

// The category tab's tree: under each of the seven top categories ("1" to "7") the kinds of product
// its goods are ("T恤", "连衣裙", ...), so that searching for a sub-category finds goods. Each has a
// picture of its product.
struct SubCategory
{
    QString id;
    QString name;
    // A line of description.
    QString title;
    ProductShape shape = ProductShape::Tshirt;
    QColor colour;
};

namespace CategoryTree {

// The sub-categories of the top category, in the tab's order; none for an unknown id. Ids are the
// parent's id followed by two digits ("101").
QList<SubCategory> childrenOf(const QString& parentId);
// As "act=api&ctrl=getCatesChild" lists them: id, category_name, title, img1.
QJsonArray records(const QList<SubCategory>& children, const SandboxContext& context);

// "act=api&ctrl=getCatesChild": the children of the category "id", signed, "success" the number 1.
void install(Router& router, ImageLibrary& images);

} // namespace CategoryTree
