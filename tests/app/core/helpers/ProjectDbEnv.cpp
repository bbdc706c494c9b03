// The database test environment of the project tests, shared with them.
#include "../../../project/helpers/DbTestEnv.cpp"
