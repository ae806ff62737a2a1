// The flash of a hit: the picture's shape, filled with white or with the tint.
void main()
{
    fragColor = texture(_MainTex, vUv).a * vColor;
}
