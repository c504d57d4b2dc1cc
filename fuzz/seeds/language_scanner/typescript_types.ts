/// <reference no-default-lib="true"/>
interface AudioParam {
    setValueCurveAtTime(values: Iterable<number>, startTime: number, duration: number): AudioParam;
}
@Component({ selector: 'app-root' })
export abstract class Greeter<T extends object = {}> implements Named {
    private readonly names: readonly string[] = [];
    declare kind: keyof T | undefined;
    greet(times = 0x2): void {
        const re = /^[A-Z]\w+/g, half = times / 2;
        console.log(`Hello, ${this.names[0]}!`, 1.5e3, half);
    }
}
type Maybe<U> = U | null; /* open
