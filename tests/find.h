#pragma once
// Finding a window's control in the tests of the windows.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// The child of root with this object name (a control, an action or a window); a test that asks
// for one that is not there fails.
template <class T>
T* Find(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}
