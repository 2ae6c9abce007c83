#pragma once
// The mouse and the keyboard as the user works them, sent as real events.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace verdan::test {

// Puts the window on screen as the active one, so that its short-cut keys work.
inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
}

// Opens the menu that holds `action` and clicks its item. A disabled item
// ignores the click and the menu stays open until it is closed here.
inline void ClickMenuItem(QWidget& window, QAction* action) {
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (!menu->actions().contains(action)) continue;
        menu->popup(window.mapToGlobal(QPoint(10, 30)));
        const QRect item = menu->actionGeometry(action);
        ASSERT_FALSE(item.isEmpty()) << action->objectName().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item.center());
        menu->hide();
        QApplication::setActiveWindow(&window);  // the closed menu leaves no window active
        return;
    }
    ADD_FAILURE() << "no menu holds " << action->objectName().toStdString();
}

// Presses `key` in the modal dialog that the next command shows, once it is
// on screen, at its focused control as the keyboard would.
inline void PressInNextDialog(Qt::Key key) {
    QTimer::singleShot(0, [key] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
    });
}

// The hint the widget shows when the pointer rests on it.
inline QString HintOf(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &hover);
    return widget->toolTip();
}

}  // namespace verdan::test
