// SPDX-FileCopyrightText: 2026 The Pelquin developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a window's parts by name in the window tests. A missing part fails
// the test that looks for it and ends that test alone, where a null pointer
// would crash the whole run.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace pelquin::test {

// Thrown for a missing part; GoogleTest reports it as the failure of the test
// that threw it and goes on with the next.
class MissingChild : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The child of `parent` named `name`, of type T; never null.
template <typename T> T* namedChild(const QObject* parent, const QString& name)
{
    if (parent) {
        if (T* child = parent->findChild<T*>(name))
            return child;
    }
    throw MissingChild(std::string("no ") + T::staticMetaObject.className() + " named \"" +
                       name.toStdString() + "\" in " +
                       (parent ? parent->objectName().toStdString() : std::string("no window")));
}

} // namespace pelquin::test
