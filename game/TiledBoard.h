#pragma once

#include <QWidget>

// The game window's client area.
class TiledBoard : public QWidget {
    Q_OBJECT

public:
    explicit TiledBoard(QWidget* parent = nullptr);
};
