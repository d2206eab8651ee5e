#pragma once
// The number of the ErroExecucion that a step raises, 0 when it raises none.

#include <functional>

int NumeroErro(const std::function<void()>& paso);
