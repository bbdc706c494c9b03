#pragma once

// Called with a value entry dialog right after it was created, before it is
// filled and shown (the base application gives its buttons the key click).

#include <functional>

class QDialog;

using TFormCreated = std::function<void(QDialog *form)>;
