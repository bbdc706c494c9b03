#include "engine/model/ExcelExportElement.h"
