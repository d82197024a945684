#pragma once

#include <QWidget>

// A framed container with a raised bevel, used to group controls on the game window.
class Panel3D : public QWidget {
    Q_OBJECT

public:
    explicit Panel3D(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
