// A library that keeps a count at namespace scope, which the check of program-wide data
// must find.
namespace {

int calls = 0;

}  // namespace

int count_call() {
    return ++calls;
}
