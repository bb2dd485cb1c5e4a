// The other definition of `record`, with a field the first one lacks.
struct record {
    int value;
    double weight;
    record* next;
};

int first_value(const record& each);

int main() {
    const record each{1, 0.5, nullptr};
    return first_value(each) == 1 ? 0 : 1;
}
