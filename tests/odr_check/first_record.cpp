// One of two files that define `record` differently: linked together with link-time
// optimisation and -Werror=odr, they must not link.
struct record {
    int value;
    record* next;
};

int first_value(const record& each) {
    return each.value;
}
