#pragma once

// A form's expression trees, drawn where its stack stood: circles,
// triangles, lines and text, where the words placed them. To a screen
// reader it is a picture named by what the trees read as, described by
// where they differ from the other method's; it takes the focus by Tab so
// that a listener can find it.

#include "words/tree/expression_tree.h"

#include <QWidget>

class TreeDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TreeDrawing(QWidget *parent);

    void setTrees(const TreePicture &shown);
    const TreePicture &trees() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TreePicture shown;
};
